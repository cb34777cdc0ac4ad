#pragma once
#include <string>

#include "framework/utils/SingleTon.h"

// Kept for the publisher's data platform: the app version it last saw.
class OrvikForPVXData : public SingleTon<OrvikForPVXData> {
public:
    std::string nowVersion = "0";

    void SetIsIPAD() {}
    // Reads "Orvik_NowVersion", takes the host's version code and saves it
    // when it is "1.0.0".
    void PVXEventForVersion();
};

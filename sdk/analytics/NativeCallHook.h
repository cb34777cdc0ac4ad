#pragma once
#include "platform/engine/Component.h"

// The engine object for native advertising calls; the ads are the host's,
// so there is nothing to set up.
class NativeCallHook : public engine::Component {
public:
    void InitAds() {}
};

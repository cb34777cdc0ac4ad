#pragma once
#include "platform/engine/Component.h"

// Marks a tutorial target on a screen: the step whose id equals `ID` points
// at this object.
class GuideID : public engine::Component {
public:
    int ID = 0;  // a GuideConst value
    void Fields(engine::Fields& f) override;
};

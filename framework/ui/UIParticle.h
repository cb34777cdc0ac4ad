#pragma once
#include "platform/engine/Component.h"

// Marks a particle system as drawn inside the UI canvas (our particle
// stand-in always is); it never takes touches.
class UIParticle : public engine::Component {
public:
    bool raycastTarget = false;
    void Fields(engine::Fields& f) override { f("raycastTarget", raycastTarget); }
};

#pragma once
#include "platform/engine/Component.h"

// Gives every active particle system below it the UI particle renderer,
// which takes no touches.
class ChangeAllParticlesToUIParticle : public engine::Component {
public:
    void Awake() override;
};

#pragma once
#include "game/meta/guide/GuideBase.h"

// Lights the target's child "effect" until the target is tapped.
class GuideLightEffectClick : public GuideBase {
public:
    engine::Ref<engine::Node> effect;

    ~GuideLightEffectClick() override;
    void OnExcute() override;
    void OnComplete() override;
};

#pragma once
#include "game/meta/guide/GuideMaskBase.h"

// A round hole whose radius is the target's half diagonal ("_Slider").
class CircleGuide : public GuideMaskBase {
public:
    float r = 0;
    float scaleR = 0;

    using GuideMaskBase::Guide;
    void Guide(engine::Node* canvas, engine::Node* target, TranslateType translateType, float time) override;
    void Guide(engine::Node* canvas, engine::Node* target, float scale, float time, TranslateType translateType,
               float moveTime) override;

protected:
    void ApplyScale(float t) override;
};

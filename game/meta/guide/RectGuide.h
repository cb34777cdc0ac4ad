#pragma once
#include "game/meta/guide/GuideMaskBase.h"

// A rectangular hole the size of the target ("_SliderX", "_SliderY": half extents).
class RectGuide : public GuideMaskBase {
public:
    float width = 0;
    float height = 0;
    float scaleWidth = 0;
    float scaleHeight = 0;

    using GuideMaskBase::Guide;
    void Guide(engine::Node* canvas, engine::Node* target, TranslateType translateType, float time) override;
    void Guide(engine::Node* canvas, engine::Node* target, float scale, float time, TranslateType translateType,
               float moveTime) override;

protected:
    void ApplyScale(float t) override;

private:
    void Write(float x, float y);
};

#pragma once
#include "framework/ui/Gradient.h"
#include "platform/engine/Component.h"
#include "platform/engine/ui/MeshModifier.h"

// Recolours a graphic's vertices along a gradient, across its width or its
// height, over, added to or multiplied with their own colour.
class GradientEffect : public engine::Component, public engine::MeshModifier {
public:
    enum class Type { Horizontal = 0, Vertical = 1 };
    enum class Blend { Override = 0, Add = 1, Multiply = 2 };

    Type GradientType() const { return _gradientType; }
    void SetGradientType(Type t) { _gradientType = t; }
    Blend BlendMode() const { return _blendMode; }
    void SetBlendMode(Blend b) { _blendMode = b; }
    float Offset() const { return _offset; }
    void SetOffset(float o) { _offset = o; }
    const Gradient& EffectGradient() const { return _effectGradient; }
    void SetEffectGradient(Gradient g) { _effectGradient = std::move(g); }

    void ModifyMesh(engine::Mesh& mesh) override;
    void Fields(engine::Fields& f) override;

private:
    Type _gradientType = Type::Horizontal;
    Blend _blendMode = Blend::Multiply;
    float _offset = 0;
    Gradient _effectGradient;
};

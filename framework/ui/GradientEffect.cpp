/*
 * Tints mesh vertices by their place between the lowest and highest vertex on the chosen axis.
 * ModifyMesh measures that extent, turns each position into a share of it, samples the gradient
 * there, blends the result with the vertex's own colour and rounds it to 8-bit steps.
 */
#include "framework/ui/GradientEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/EnumField.h"

QUEN_REGISTER_COMPONENT(GradientEffect, "GradientEffect");

namespace {

// Vertex colours are kept in 8-bit channels.
float ToByteChannel(float v) { return std::nearbyint(std::clamp(v, 0.f, 1.f) * 255.f) / 255.f; }

// Add may exceed 1, as 0.8 + 0.5 does; the caller clamps each channel afterwards.
engine::Color BlendColor(engine::Color own, engine::Color ramp, GradientEffect::Blend mode) {
    switch (mode) {
        case GradientEffect::Blend::Override: return ramp;
        case GradientEffect::Blend::Add: return {own.r + ramp.r, own.g + ramp.g, own.b + ramp.b, own.a + ramp.a};
        case GradientEffect::Blend::Multiply: break;
    }
    return own * ramp;
}

}  // namespace

void GradientEffect::Fields(engine::Fields& f) {
    engine::EnumField(f, "gradientType", _gradientType, std::array{"Horizontal", "Vertical"});
    engine::EnumField(f, "blendMode", _blendMode, std::array{"Override", "Add", "Multiply"});
    f("offset", _offset);
    f("effectGradient", _effectGradient);
}

void GradientEffect::ModifyMesh(engine::Mesh& mesh) {
    if (!isActiveAndEnabled() || mesh.vertices.empty()) return;
    auto axis = [this](const engine::Vertex& v) { return _gradientType == Type::Horizontal ? v.position.x : v.position.y; };
    float min = axis(mesh.vertices.front());
    float max = min;
    // Vertex 0 already seeds both bounds, so the unsigned index stops at 1 and cannot wrap below
    // zero.
    for (size_t i = mesh.vertices.size() - 1; i >= 1; --i) {
        const float value = axis(mesh.vertices[i]);
        if (value > max) max = value;
        else if (value < min) min = value;
    }
    const float range = max - min;
    for (auto& v : mesh.vertices) {
        // A flat mesh sits at the start of the ramp.
        const float along = range > 0 ? (axis(v) - min) * (1.f / range) : 0.f;
        // Subtracting the offset shifts the ramp towards higher positions. On a mesh from 100 to
        // 300, a vertex at 200 lies at 0.5 and with offset 0.25 samples the ramp at 0.25. Results
        // outside 0..1 are not wrapped.
        const engine::Color c = BlendColor(v.color, _effectGradient.Evaluate(along - _offset), _blendMode);
        v.color = {ToByteChannel(c.r), ToByteChannel(c.g), ToByteChannel(c.b), ToByteChannel(c.a)};
    }
}

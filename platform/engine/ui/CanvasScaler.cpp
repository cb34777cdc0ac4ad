/*
 * Computes how many screen pixels one reference unit covers, from the screen size and the chosen
 * mode.
 */
#include "platform/engine/ui/CanvasScaler.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ui/EnumField.h"

namespace engine {

QUEN_REGISTER_COMPONENT(CanvasScaler, "CanvasScaler");

float CanvasScaler::ComputeScale(int sw, int sh) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Keeps zero and negative sizes out of the division and the logarithm.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || sw <= 0 || sh <= 0) return 1;
    // Blend in log space so that a half-way match is the geometric mean.
    float lw = std::log2(static_cast<float>(sw) / referenceResolution.x);
    // A 2160×960 screen against 1080×1920 gives logs 1 and -1; a match of 0.5 blends them to 0, a
    // scale of 1.
    float lh = std::log2(static_cast<float>(sh) / referenceResolution.y);
    return std::pow(2.f, Lerp(lw, lh, Clamp01(matchWidthOrHeight)));
}

void CanvasScaler::Fields(engine::Fields& f) {
    EnumField(f, "uiScaleMode", uiScaleMode, std::array{"ConstantPixelSize", "ScaleWithScreenSize"});
    f("referenceResolution", referenceResolution);
    f("matchWidthOrHeight", matchWidthOrHeight);
    f("scaleFactor", scaleFactor);
}

}  // namespace engine

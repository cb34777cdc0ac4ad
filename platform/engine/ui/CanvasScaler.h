#pragma once
#include "platform/engine/Component.h"

namespace engine {

// The scale of a root canvas: with ScaleWithScreenSize the reference
// resolution (1080×1920) is fitted to the screen, matching its width (0), its
// height (1) or a blend; ConstantPixelSize uses `scaleFactor` as it is.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;

    float ComputeScale(int screenWidth, int screenHeight) const;
    void Fields(engine::Fields& f) override;
};

}  // namespace engine

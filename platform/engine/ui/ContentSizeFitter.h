#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/ui/LayoutInterfaces.h"

namespace engine {

// Sizes its own node to the minimum or preferred size of its content (the
// layout group or text on the same node), per axis.
class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
    void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }
    bool controlsOwnSize() const override { return true; }
    void HandleSelfFittingAlongAxis(int axis);
    void Fields(engine::Fields& f) override;
};

}  // namespace engine

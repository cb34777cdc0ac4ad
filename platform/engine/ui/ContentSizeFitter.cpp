/*
 * Resizes a node from its own layout sizes, one axis at a time.
 */
#include "platform/engine/ui/ContentSizeFitter.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/EnumField.h"
#include "platform/engine/ui/LayoutUtility.h"

namespace engine {

QUEN_REGISTER_COMPONENT(ContentSizeFitter, "ContentSizeFitter");

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis keeps the size it already has.
    if (mode == FitMode::Unconstrained) return;
    // The size is read from this same node, so the content's layout input for the axis has to be
    // calculated before this runs.
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(node(), axis) : LayoutUtility::GetPreferredSize(node(), axis);
    node()->SetSizeWithCurrentAnchors(axis == 0, size);
}

void ContentSizeFitter::Fields(engine::Fields& f) {
    constexpr std::array names{"Unconstrained", "MinSize", "PreferredSize"};
    EnumField(f, "horizontalFit", horizontalFit, names);
    EnumField(f, "verticalFit", verticalFit, names);
}

}  // namespace engine

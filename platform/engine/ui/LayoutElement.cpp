/*
 * Registers the component and ties its hand-set sizes, ignore flag and priority to named fields,
 * so one list serves both loading and saving.
 */
#include "platform/engine/ui/LayoutElement.h"

#include "platform/engine/ComponentRegistry.h"

namespace engine {

QUEN_REGISTER_COMPONENT(LayoutElement, "LayoutElement");

void LayoutElement::Fields(engine::Fields& f) {
    f("ignoreLayout", ignore);
    f("minWidth", minW);
    f("minHeight", minH);
    f("preferredWidth", preferredW);
    f("preferredHeight", preferredH);
    f("flexibleWidth", flexibleW);
    f("flexibleHeight", flexibleH);
    f("layoutPriority", priority);
}

}  // namespace engine

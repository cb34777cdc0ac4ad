/*
 * Registers HorizontalLayoutGroup as a component under its own name.
 */
#include "platform/engine/ui/HorizontalLayoutGroup.h"

#include "platform/engine/ComponentRegistry.h"

namespace engine {

QUEN_REGISTER_COMPONENT(HorizontalLayoutGroup, "HorizontalLayoutGroup");

}  // namespace engine

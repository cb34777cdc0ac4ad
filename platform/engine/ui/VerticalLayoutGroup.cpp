/*
 * Registers VerticalLayoutGroup with the component registry under its own name.
 */
#include "platform/engine/ui/VerticalLayoutGroup.h"

#include "platform/engine/ComponentRegistry.h"

namespace engine {

QUEN_REGISTER_COMPONENT(VerticalLayoutGroup, "VerticalLayoutGroup");

}  // namespace engine

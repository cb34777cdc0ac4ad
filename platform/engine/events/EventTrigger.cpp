/*
 * Registers the component under the name "EventTrigger" for the component registry.
 */
#include "platform/engine/events/EventTrigger.h"

#include "platform/engine/ComponentRegistry.h"

namespace engine {

QUEN_REGISTER_COMPONENT(EventTrigger, "EventTrigger");

}  // namespace engine

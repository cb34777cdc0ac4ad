/*
 * Registers UIParticle by name with the component registry.
 */
#include "framework/ui/UIParticle.h"

#include "platform/engine/ComponentRegistry.h"

QUEN_REGISTER_COMPONENT(UIParticle, "UIParticle");

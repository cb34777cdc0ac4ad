/*
 * Registers the marker component and binds its `ID` to the template property.
 */
#include "game/meta/guide/GuideID.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

QUEN_REGISTER_COMPONENT(GuideID, "GuideID");

void GuideID::Fields(engine::Fields& f) { f("ID", ID); }

/*
 * Registers the component and binds its two strings to layout fields of the same names.
 */
#include "game/meta/FeedBackService.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

QUEN_REGISTER_COMPONENT(FeedBackService, "FeedBackService");

void FeedBackService::Fields(engine::Fields& f) {
    f("eventHost", eventHost);
    f("projectId", projectId);
}

/*
 * Resolves sprite names through the shared Resources object; an empty name is answered here
 * without asking it.
 */
#include "platform/engine/ui/SpriteLookup.h"

#include "platform/engine/Resources.h"

namespace engine {

SpritePtr LookupSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    return Resources::Get().LoadSprite(name);
}

bool SpriteCanWait(const std::string& name) { return !name.empty() && Resources::Get().IsPngSprite(name); }

}  // namespace engine

#pragma once
#include <string>

#include "platform/engine/Texture.h"

namespace engine {

// How widgets turn a sprite name from a template into a sprite: through the
// runtime's resources. Nullable: null when there is no such sprite.
SpritePtr LookupSprite(const std::string& name);
// True when the named sprite is there to be looked up later, when shown.
bool SpriteCanWait(const std::string& name);

}  // namespace engine

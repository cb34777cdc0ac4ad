#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Texture.h"
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

// Finds a picture by name (a sprite on an atlas page). Nullable result: a
// missing picture leaves its attachment without one (logged).
using PictureLookup = std::function<engine::SpritePtr(const std::string& name)>;

// Reads our skeleton JSON (see README.md in this folder). Whoever holds the
// bytes (a bundle, the resources, a test) passes them in. Nullable: null
// with `error` set when the text is not a valid skeleton.
SkeletonDataPtr ReadSkeletonJson(std::string_view json, const PictureLookup& pictures, std::string& error);

}  // namespace skeleton

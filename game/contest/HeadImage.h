#pragma once
#include "platform/engine/Texture.h"

namespace engine {
class Image;
}

// The player's head pictures, "head_<n>" of the group "ThemeUI".
namespace HeadImage {
// Nullable: null when the picture is missing.
engine::SpritePtr Sprite(int headID);
// Shows head `headID` on `image` (nothing when either is missing).
void Show(engine::Image* image, int headID);
}  // namespace HeadImage

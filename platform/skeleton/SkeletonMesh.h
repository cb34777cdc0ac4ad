#pragma once
#include <vector>

#include "platform/engine/Drawable.h"
#include "platform/engine/Math.h"

namespace skeleton {

class Skeleton;

// Quads of every slot's attachment in draw order, mapped by `toScreen` (the
// skeleton's node matrix), one mesh per run of the same texture. Slots
// without a picture or fully transparent add nothing. `out` is cleared first.
void BuildMeshes(const Skeleton& skeleton, const engine::Affine& toScreen, engine::Color tint,
                 std::vector<engine::Mesh>& out);

}  // namespace skeleton

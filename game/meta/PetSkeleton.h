#pragma once
#include "game/meta/PetJsonObject.h"

namespace skeleton {
class SkeletonGraphic;
}

// A pet's skeleton on a renderer, shared by every screen that shows a pet.
namespace PetSkeleton {

// Loads "orvik_SkeletonData" (and its material) of the pet's asset group,
// named by the lower-cased `path`, into `graphic`. False (logged) when the
// group has no skeleton.
bool Attach(skeleton::SkeletonGraphic& graphic, const PetJsonObject& data);

}  // namespace PetSkeleton

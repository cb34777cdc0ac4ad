#pragma once
#include <memory>

#include "game/meta/PetJsonObject.h"

namespace engine {
class Node;
}
class PetItem;

// The pet that is out during a contest, as the contest screens see it.
namespace PKPet {

bool IsOut();
// The current pet's gift kind; None without a pet.
PetGiftType CurrentGift();
// Nullable: the current pet's view under `parent`, placed by its own
// position, without bubble or taps; null without a pet or a parent. The
// screen calls its OnDestroy when it goes away.
std::shared_ptr<PetItem> ShowView(engine::Node* parent);

}  // namespace PKPet

#pragma once
#include "game/meta/PetJsonObject.h"

// The pet that is out during a contest, as the contest screens see it.
namespace PKPet {

bool IsOut();
// The current pet's gift kind; None without a pet.
PetGiftType CurrentGift();

}  // namespace PKPet

#include "game/contest/PKPet.h"

#include "game/meta/PetEntity.h"
#include "game/meta/PetManager.h"

namespace PKPet {

bool IsOut() { return PetManager::Instance().Pet != nullptr; }

PetGiftType CurrentGift() {
    const auto& pet = PetManager::Instance().Pet;
    return pet ? pet->Data.GiftType : PetGiftType::None;
}

}  // namespace PKPet

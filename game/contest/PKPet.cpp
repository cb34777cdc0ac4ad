/*
 * Asks PetManager for the pet on each call and keeps no copy, so the answers follow whichever pet
 * is out at that moment.
 */
#include "game/contest/PKPet.h"

#include "game/meta/PetEntity.h"
#include "game/meta/PetItem.h"
#include "game/meta/PetManager.h"

namespace PKPet {

bool IsOut() { return PetManager::Instance().Pet != nullptr; }

PetGiftType CurrentGift() {
    const auto& pet = PetManager::Instance().Pet;
    return pet ? pet->Data.GiftType : PetGiftType::None;
}

std::shared_ptr<PetItem> ShowView(engine::Node* parent) {
    const auto& pet = PetManager::Instance().Pet;
    if (!pet || !parent) return nullptr;
    return PetItem::Create(parent, pet->Data, true, false, false);
}

}  // namespace PKPet

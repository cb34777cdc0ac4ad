/*
 * Holds a gift object from OnChoose until OnRetract; retracting again finds none and returns.
 */
#include "game/meta/PetEntity.h"

void PetEntity::OnChoose() {
    Gift = MakePetGift(Data);
    if (Gift) Gift->Enable();
}

void PetEntity::OnRetract() {
    if (!Gift) return;
    Gift->Disable();
    Gift.reset();
}

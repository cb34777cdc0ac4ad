#pragma once
#include <memory>

#include "game/meta/PetGift.h"
#include "game/meta/PetJsonObject.h"

// The pet that is out, with its gift while it is out.
class PetEntity {
public:
    explicit PetEntity(const PetJsonObject& data) : Data(data) {}
    // Builds the gift of the row's type and enables it.
    void OnChoose();
    // Disables and drops the gift.
    void OnRetract();

    PetJsonObject Data;
    // Nullable: none for a pet without a gift, and once retracted.
    std::unique_ptr<PetGiftBase> Gift;
};

#pragma once
#include <memory>

#include "game/meta/PetJsonObject.h"

// A pet's gift while the pet is out: it adds its factor and upper limit to
// the contest's sums. The pet manager zeroes the sums before a gift is
// enabled, so a retracted gift subtracts nothing and the sums never drift.
class PetGiftBase {
public:
    explicit PetGiftBase(const PetJsonObject& data) : Data(data) {}
    virtual ~PetGiftBase() = default;
    virtual void Enable() {}
    virtual void Disable() {}

    PetJsonObject Data;
};

// The gifts that read "factor#limit" from GiftParam (0 for a field that
// does not parse).
class PetGiftParam : public PetGiftBase {
public:
    explicit PetGiftParam(const PetJsonObject& data);
    float magnification = 0;
    int magnificationUpperLimit = 0;
};

class PetGiftAddGold : public PetGiftParam {
public:
    using PetGiftParam::PetGiftParam;
    void Enable() override;
};

class PetGiftAddScore : public PetGiftParam {
public:
    using PetGiftParam::PetGiftParam;
    void Enable() override;
};

class PetGiftDecreaseNpcScore : public PetGiftParam {
public:
    using PetGiftParam::PetGiftParam;
    void Enable() override;
};

// The gift of the row's GiftType. Nullable: none for PetGiftType::None.
std::unique_ptr<PetGiftBase> MakePetGift(const PetJsonObject& data);

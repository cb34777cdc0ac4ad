#pragma once
#include <memory>
#include <set>
#include <vector>

#include "framework/tables/TableMap.h"
#include "framework/utils/SingleTon.h"
#include "game/meta/PetEntity.h"
#include "game/meta/PetInfo.h"
#include "game/meta/PetJsonObject.h"

// The owned pets ("Orvik_PetList", in order of receipt) and the one that is
// out. The pets take turns: after every contest (PkEnd), at start-up and
// from the home screen's pet button the pet at PetIndex comes out and the
// index moves on. Sends ChoosePet (32, std::shared_ptr<PetEntity>) and
// RetractPet (33).
class PetManager : public SingleTon<PetManager> {
public:
    TZ::TableMap<int, PetJsonObject> PetTable;
    // Nullable: the pet that is out.
    std::shared_ptr<PetEntity> Pet;
    std::vector<PetInfo> PetList;
    int PetIndex = 0;  // the pet to come out next; saved as "Orvik_PetIndex"

    void Init();
    // The pet at PetIndex comes out (pets without a table row are passed
    // over); nothing when it is already out.
    void ChoosePet();
    void RetractPet();
    // A received pet: a new one is appended and comes out. A pet already
    // owned changes nothing.
    void UnlockPet(int petId);
    bool CheckUnlockPet(int petId) const;
    // Nullable: none when not owned.
    const PetInfo* GetPetInfo(int petId) const;
    // Nullable: none without a table row.
    const PetJsonObject* GetPetData(int petId) const;

    // A pet's extra reward (its row's "type#value"): a dress or gold.
    struct Reward {
        static constexpr int kGold = 1;
        static constexpr int kDress = 2;
        int type = 0;  // any other type grants nothing
        int value = 0;
    };
    Reward GetReward(int petId) const;
    // The receive pop-up shows a pet's extra reward once: true only for a
    // pet newly received in this run whose reward has not been shown yet.
    // The reward itself is paid when the pet is received.
    bool TakeReceiveReward(int petId);

private:
    void ZeroGiftSums();
    void GrantReward(int petId);
    std::set<int> unpaidRewards_;
};

/*
 * Keeps the owned pets in a saved list and rotates which one is out. Init loads the table and the
 * saves, then ChoosePet brings out the pet at PetIndex, and the PkEnd event runs it again.
 * RetractPet undoes the current pet before the next is created, and both clear the contest sums in
 * PKData. UnlockPet appends a pet, pays its reward and points the index at it, while
 * unpaidRewards_ remembers that the pop-up still has to show that reward.
 */
#include "game/meta/PetManager.h"

#include <algorithm>

#include "framework/events/EventCenter.h"
#include "framework/save/LocalDataManager.h"
#include "framework/tables/TableManager.h"
#include "game/contest/PKData.h"
#include "game/dress/DressData.h"
#include "game/dress/GameStartSteps.h"
#include "game/dress/IdList.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/LocalTicks.h"

QUEN_GAME_START_STEP(PetManager, [] { PetManager::GetInstance().Init(); });

namespace {

constexpr const char* kPetTable = "Table/Pet";
constexpr const char* kPetList = "Orvik_PetList";
constexpr const char* kPetIndex = "Orvik_PetIndex";

TZ::LocalDataManager& Save() { return TZ::LocalDataManager::Instance(); }

}  // namespace

void PetManager::Init() {
    TZ::TableManager::Instance().LoadTable(kPetTable, PetTable);
    PetIndex = Save().ReadGlobleData(kPetIndex, 0);
    PetList = Save().ReadGlobleData<std::vector<PetInfo>>(kPetList, {});
    // A saved index that does not fit the list starts over at the first pet.
    if (PetIndex < 0 || static_cast<size_t>(PetIndex) >= PetList.size()) PetIndex = 0;
    TZ::EventCenter::AddListener(EventType::PkEnd, this, &PetManager::ChoosePet);
    ChoosePet();
}

// Starts at PetIndex and wraps around at most once: with three pets and PetIndex 2 it tries 2, 0,
// 1. If the pet at 2 comes out, (2 + 1) % 3 = 0 is saved as the next turn. When the pet found is
// already out, the index stays put.
void PetManager::ChoosePet() {
    const int count = static_cast<int>(PetList.size());
    // Also turns away an empty list, so the modulo below never divides by zero.
    if (PetIndex < 0 || PetIndex >= count) return;
    for (int tried = 0; tried < count; ++tried) {
        const int index = (PetIndex + tried) % count;
        const PetInfo& info = PetList[index];
        const PetJsonObject* row = GetPetData(info.PetId);
        if (!row) continue;  // a pet the table no longer has is passed over
        if (Pet && Pet->Data.ID == info.PetId) return;
        RetractPet();
        Pet = std::make_shared<PetEntity>(*row);
        // Cleared before OnChoose, so that sums set by the new pet there are kept.
        ZeroGiftSums();
        Pet->OnChoose();
        TZ::EventCenter::Broadcast(EventType::ChoosePet, Pet);
        PetIndex = (index + 1) % count;
        Save().SaveGlobleData(kPetIndex, PetIndex);
        return;
    }
}

void PetManager::RetractPet() {
    if (!Pet) return;
    Pet->OnRetract();
    Pet.reset();
    ZeroGiftSums();
    TZ::EventCenter::Broadcast(EventType::RetractPet);
}

void PetManager::UnlockPet(int petId) {
    if (CheckUnlockPet(petId)) return;
    PetList.push_back({petId, LocalTicks::Now()});
    unpaidRewards_.insert(petId);
    // Points at the new entry, so the ChoosePet below starts with it.
    PetIndex = static_cast<int>(PetList.size()) - 1;
    Save().SaveGlobleData(kPetList, PetList);
    // The pet's extra reward is saved with the pet; its pop-up only shows it.
    GrantReward(petId);
    ChoosePet();
}

PetManager::Reward PetManager::GetReward(int petId) const {
    const PetJsonObject* row = GetPetData(petId);
    if (!row || row->Reward.empty()) return {};
    const std::vector<int> parts = IdList::ParseInts(row->Reward);
    // "2#15" gives a dress with value 15; a lone "1" gives gold with value 0.
    return {parts.empty() ? 0 : parts[0], parts.size() > 1 ? parts[1] : 0};
}

void PetManager::GrantReward(int petId) {
    const Reward reward = GetReward(petId);
    if (reward.type == Reward::kDress) DressData::GetInstance().SaveUnlockDressItem(reward.value);
    // Shown (and announced) by the receive pop-up, after the screen that gave the pet.
    else if (reward.type == Reward::kGold) CurrencyData::GetInstance().AddGoldUnannounced(reward.value);
}

bool PetManager::CheckUnlockPet(int petId) const { return GetPetInfo(petId) != nullptr; }

// The pointer leads into PetList, so a later UnlockPet that grows the list can invalidate it.
const PetInfo* PetManager::GetPetInfo(int petId) const {
    auto it = std::find_if(PetList.begin(), PetList.end(), [petId](const PetInfo& p) { return p.PetId == petId; });
    return it == PetList.end() ? nullptr : &*it;
}

const PetJsonObject* PetManager::GetPetData(int petId) const { return PetTable.Find(petId); }

bool PetManager::TakeReceiveReward(int petId) { return unpaidRewards_.erase(petId) > 0; }

void PetManager::ZeroGiftSums() {
    PKData& pk = PKData::GetInstance();
    pk.GoldMagnification = pk.ScoreMagnification = pk.NpcScoreMagnification = 0;
    pk.GoldMagnificationUpperLimit = pk.ScoreMagnificationUpperLimit = pk.NpcScoreMagnificationUpperLimit = 0;
}

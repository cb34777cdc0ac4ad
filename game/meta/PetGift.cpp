/*
 * Turns a pet's table row into a gift that changes the contest's sums. MakePetGift picks the class
 * by type, the constructor parses the numbers, and Enable adds them to that class's pair of sums
 * in PKData. Enabling a gift twice would count it twice.
 */
#include "game/meta/PetGift.h"

#include "framework/utils/Tools.h"
#include "game/contest/PKData.h"
#include "game/dress/IdList.h"

PetGiftParam::PetGiftParam(const PetJsonObject& data) : PetGiftBase(data) {
    // "0.5#100" gives a factor of 0.5 and a limit of 100; with "0.5" alone the limit stays 0.
    const std::vector<std::string> fields = IdList::Split(data.GiftParam);
    if (!fields.empty()) magnification = TZ::Tools::StringToFloat(0, fields[0]);
    if (fields.size() > 1) {
        const std::vector<int> limit = IdList::ParseInts(fields[1]);
        if (!limit.empty()) magnificationUpperLimit = limit.front();
    }
}

void PetGiftAddGold::Enable() {
    PKData& pk = PKData::GetInstance();
    pk.GoldMagnification += magnification;
    pk.GoldMagnificationUpperLimit += magnificationUpperLimit;
}

void PetGiftAddScore::Enable() {
    PKData& pk = PKData::GetInstance();
    pk.ScoreMagnification += magnification;
    pk.ScoreMagnificationUpperLimit += magnificationUpperLimit;
}

void PetGiftDecreaseNpcScore::Enable() {
    PKData& pk = PKData::GetInstance();
    pk.NpcScoreMagnification += magnification;
    pk.NpcScoreMagnificationUpperLimit += magnificationUpperLimit;
}

std::unique_ptr<PetGiftBase> MakePetGift(const PetJsonObject& data) {
    switch (data.GiftType) {
        case PetGiftType::PKDecreaseNpcScore: return std::make_unique<PetGiftDecreaseNpcScore>(data);
        case PetGiftType::PKAddScore: return std::make_unique<PetGiftAddScore>(data);
        case PetGiftType::PKAddGold: return std::make_unique<PetGiftAddGold>(data);
        // Callers have to test for null, as PetEntity does.
        default: return nullptr;
    }
}

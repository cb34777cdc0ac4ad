// How a contest is scored: the player's outfit, the opponent's outfit (the
// tutorial's fixed one or a random one of a level), the theme bonus, the
// pet gifts and the result.
#include <algorithm>
#include <array>

#include "game/contest/ContestMath.h"
#include "game/contest/PKData.h"
#include "game/dress/DressBodyData.h"
#include "game/dress/DressData.h"
#include "game/dress/IdList.h"
#include "game/meta/GuideManager.h"
#include "platform/engine/Log.h"

namespace {

using Groups = std::array<int, 4>;
using ContestMath::ScoreGroupOf;

DressData& Dress() { return DressData::GetInstance(); }

// Adds `points` to the group of category `big`'s file-path type, if any.
void AddToGroup(Groups& groups, int big, int points) {
    const FilePathJsonObject* path = Dress().GetFilePathType(big);
    if (!path) return;
    const int group = ScoreGroupOf(path->typeID);
    // Points are dropped when ScoreGroupOf gives a negative group, so such a category is worn but
    // does not count.
    if (group >= 0) groups[group] += points;
}

// Adds in 64 bits, so four large groups cannot wrap before the clamp.
int Sum(const Groups& groups) {
    int64_t sum = 0;
    for (int g : groups) sum += g;
    return ContestMath::ClampToInt(sum);
}

// A category whose inner map is empty counts as not worn.
bool Wears(const std::optional<DressBodyMap>& outfit, BigEquipType big) {
    if (!outfit) return false;
    auto it = outfit->find(big);
    return it != outfit->end() && !it->second.empty();
}

// Creates the category if needed; a second item of the same small type replaces the first.
void Put(DressBodyMap& outfit, const DressUpJsonObject& dress) { outfit[dress.BigEquipTypeID][dress.SmallEquipType] = dress.ID; }

// "x#4#5#6" -> {4, 5, 6}: the first field is not a category.
std::vector<int> MustWearCategories(const std::string& text) {
    const size_t hash = text.find('#');
    return hash == std::string::npos ? std::vector<int>{} : IdList::ParseInts(text.substr(hash + 1));
}

// The tutorial's contest step uses the fixed opponent.
bool InPKGuide() { return GuideManager::GetInstance().CheckCurrentGuide(GuideConst::PK); }

}  // namespace

// Scores the player first, bonus and pet gift included, and dresses the opponent last, because
// each opponent path ends in CalculateOverType, which compares the two totals. The count of paid
// items and the kinds of clothes worn choose the opponent's level.
void PKData::SavePlayDressData(const ZafirelData& data) {
    PlayerScoreList.clear();
    NPCScoreList.clear();
    PlayBodyData = data;
    // Scoring the same outfit twice gives the same numbers.
    PlayerBonus = 0;
    // GuideNPCDress sets neither NPCBonus nor NPCAddScore, so without this reset the values of an
    // earlier contest would show up in the reveal.
    NPCBonus = 0;
    PlayerAddScore = 0;
    NPCAddScore = 0;

    // Score row 1 is the base amount that opens group 0. The player's points pass through Scale105
    // here and below, while the opponent's groups take the table values as they are.
    const ScoreJsonObject* base = GetScoreForID(1);
    Groups groups{ContestMath::Scale105(base ? base->basicScore : 0), 0, 0, 0};
    int paidItems = 0;
    bool dress = false, shirt = false, skirt = false;
    if (PlayBodyData.DressBodyDataDic) {
        for (const auto& [big, items] : *PlayBodyData.DressBodyDataDic) {
            // An empty category must not set the flags below, which help to choose the opponent's
            // level.
            if (items.empty()) continue;
            const int k = static_cast<int>(big);
            const ScoreJsonObject* score = GetScoreForID(k);
            int64_t sum = 0;
            for (const auto& [small, dressID] : items) {
                const DressUpJsonObject* row = Dress().GetDressForID(dressID);
                // An item without a row, or in a category without a score row, earns nothing: no
                // points, no paid count, no bonus.
                if (!row || !score) continue;
                // Paid is tested before suit, so a paid suit item earns coinScore, not suitScore.
                if (row->unlockType != 0) {
                    sum += score->coinScore;
                    ++paidItems;
                } else if (row->dressModel == DressModel::Suit) {
                    sum += score->suitScore;
                } else {
                    sum += score->basicScore;
                }
                // The bonus stays out of the groups, because the reveal shows it as a step of its
                // own; it joins the total after the loop.
                if (GetDressidForScene(dressID)) PlayerBonus += 5;
            }
            AddToGroup(groups, k, ContestMath::Scale105(ContestMath::ClampToInt(sum)));
            dress |= big == BigEquipType::Dress;
            shirt |= big == BigEquipType::shirt;
            skirt |= big == BigEquipType::skirt;
        }
    }
    PlayerAllScore = ContestMath::ClampToInt(int64_t{PlayerBonus} + Sum(groups));
    PlayerScoreList.assign(groups.begin(), groups.end());

    // The gift is worked out on the total with the bonus already in it, and only then added.
    PlayerAddScore = ContestMath::PetGift(PlayerAllScore, ScoreMagnification, ScoreMagnificationUpperLimit);
    PlayerAllScore = ContestMath::ClampToInt(int64_t{PlayerAllScore} + PlayerAddScore);

    // Paid items outrank the rest: four of them give level 4 even with a dress on. Otherwise a
    // dress gives 1, shirt with skirt 2, and anything else, such as a shirt alone, 3.
    const int level = paidItems >= 4 ? 4 : dress ? 1 : (skirt && shirt) ? 2 : 3;
    if (InPKGuide()) GuideNPCDress();
    else RandomNPCDress(level);
}

// Also the fallback when a level has no row. This opponent gets no theme bonus and no pet gift, so
// its total is just the sum of the groups.
void PKData::GuideNPCDress() {
    NPCBodyData.DressBodyDataDic = DressBodyMap{};
    const ScoreJsonObject* base = GetScoreForID(1);
    Groups groups{base ? base->basicScore : 0, 0, 0, 0};
    for (int id : IdList::ParseInts(Dress().GlobalParam("initial_character"))) {
        const DressUpJsonObject* row = Dress().GetDressForID(id);
        if (!row) continue;
        Put(*NPCBodyData.DressBodyDataDic, *row);
        const int big = static_cast<int>(row->BigEquipTypeID);
        if (const ScoreJsonObject* score = GetScoreForID(big)) AddToGroup(groups, big, score->basicScore);
    }
    NPCAllScore = Sum(groups);
    NPCScoreList.assign(groups.begin(), groups.end());
    CalculateOverType();
}

void PKData::RandomNPCDress(int level) {
    std::vector<const NPCRandomJsonObject*> rows;
    for (const auto& [id, row] : NPCRandomTableDic)
        if (row.randomTypeID == level) rows.push_back(&row);
    if (rows.empty()) {
        engine::LogError("random_character has no row of level " + std::to_string(level) + "; the opponent wears the tutorial outfit");
        GuideNPCDress();
        return;
    }
    NPCBodyData.DressBodyDataDic = DressBodyMap{};
    const NPCRandomJsonObject& pick = *rows[Draw(0, static_cast<int>(rows.size()))];
    const std::vector<int> mustWear = MustWearCategories(pick.randomMustWear);
    std::vector<int> paid;
    // The same category can be drawn more than once, so coinDressup is an upper limit: with {4, 5,
    // 6} and three draws 4, 4, 6, only 4 and 6 are paid.
    if (!mustWear.empty())
        for (int i = 0; i < pick.coinDressup; ++i) paid.push_back(mustWear[Draw(0, static_cast<int>(mustWear.size()))]);

    const ScoreJsonObject* base = GetScoreForID(1);
    Groups groups{base ? base->basicScore : 0, 0, 0, 0};
    for (int c : mustWear) {
        const bool isPaid = std::find(paid.begin(), paid.end(), c) != paid.end();
        const ScoreJsonObject* score = GetScoreForID(c);
        const DressUpJsonObject* row = DressBodyData::GetInstance().RandomDressForBigID(c, isPaid);
        // A category with no matching dress or no score row is left out of both outfit and score.
        if (!row || !score) continue;
        Put(*NPCBodyData.DressBodyDataDic, *row);
        AddToGroup(groups, c, isPaid ? score->coinScore : score->basicScore);
    }
    NPCAllScore = Sum(groups);
    // Has to come after NPCAllScore is set, since it adds its bonus to that total, and before the
    // gift, which is worked out on the sum.
    NpcDressForTheme();
    NPCScoreList.assign(groups.begin(), groups.end());

    // Kept negative, so adding it lowers the total and the reveal can show it unchanged.
    NPCAddScore = -ContestMath::PetGift(NPCAllScore, NpcScoreMagnification, NpcScoreMagnificationUpperLimit);
    NPCAllScore = ContestMath::ClampToInt(int64_t{NPCAllScore} + NPCAddScore);

    const DressBodyData& body = DressBodyData::GetInstance();
    NPCBodyData.FrontHairColor = body.RandomColorForTable();
    NPCBodyData.BackHairColor = body.RandomColorForTable();
    CalculateOverType();
}

// Puts one theme item on the opponent. A dress is the sole target if worn, otherwise the shirt
// plus any pants or skirt; with neither dress nor shirt the target list is empty, no candidate
// matches and nothing changes.
void PKData::NpcDressForTheme() {
    const auto& outfit = NPCBodyData.DressBodyDataDic;
    std::vector<BigEquipType> targets;
    if (Wears(outfit, BigEquipType::Dress)) {
        targets = {BigEquipType::Dress};
    } else if (Wears(outfit, BigEquipType::shirt)) {
        targets = {BigEquipType::shirt};
        if (Wears(outfit, BigEquipType::Pants)) targets.push_back(BigEquipType::Pants);
        if (Wears(outfit, BigEquipType::skirt)) targets.push_back(BigEquipType::skirt);
    }
    std::vector<const DressUpJsonObject*> candidates;
    for (int id : SceneBonusDressIds()) {
        const DressUpJsonObject* row = Dress().GetDressForID(id);
        if (row && std::find(targets.begin(), targets.end(), row->BigEquipTypeID) != targets.end()) candidates.push_back(row);
    }
    if (candidates.empty()) return;
    const DressUpJsonObject& chosen = *candidates[Draw(0, static_cast<int>(candidates.size()))];
    auto& inner = (*NPCBodyData.DressBodyDataDic)[chosen.BigEquipTypeID];
    // Clears the whole category, so the chosen item does not end up beside the one it replaces.
    inner.clear();
    inner[chosen.SmallEquipType] = chosen.ID;
    // Five for each target category: 5 for a dress, 10 for shirt and skirt.
    NPCBonus = 5 * static_cast<int>(targets.size());
    NPCAllScore = ContestMath::ClampToInt(int64_t{NPCAllScore} + NPCBonus);
}

// Needs both totals in their final state. A tie goes to the player: 200 against 200 becomes 205.
// The 5 points go into group 0 as well as the total, so the groups counted up in the reveal still
// add up to the result.
void PKData::CalculateOverType() {
    isPlayerWin = PlayerAllScore >= NPCAllScore;
    if (PlayerAllScore == NPCAllScore) {
        if (PlayerScoreList.empty()) PlayerScoreList.assign(4, 0);
        PlayerScoreList[0] += 5;
        PlayerAllScore += 5;
    }
    RandomPKScoreAni();
}

void PKData::RandomPKScoreAni() {
    std::vector<std::string> names{"interactive1", "interactive2", "interactive3", "interactive4"};
    const int player = Draw(0, static_cast<int>(names.size()));
    playerAniName = names[player];
    // Removing the player's pick before the second draw makes the two animations differ.
    names.erase(names.begin() + player);
    npcAniName = names[Draw(0, static_cast<int>(names.size()))];
}

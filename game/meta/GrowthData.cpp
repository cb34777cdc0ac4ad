/*
 * Tracks progress along a road of heart totals. Init loads the received stages and the table,
 * CheckRoad trims the table, and the queries compare the current or last shown hearts with its
 * rows. Those that stop at a row or keep the last match rely on the rising totals CheckRoad
 * leaves. The save methods record stages and unlock dresses, and the hand methods own one looping
 * tween per stage id.
 */
#include "game/meta/GrowthData.h"

#include <algorithm>

#include "framework/save/LocalDataManager.h"
#include "framework/tables/TableManager.h"
#include "framework/tables/TableTools.h"
#include "game/dress/AssetPath.h"
#include "game/dress/ConstClass.h"
#include "game/dress/DressData.h"
#include "game/dress/GameStartSteps.h"
#include "game/dress/IdList.h"
#include "game/dress/spine/SpineItem.h"
#include "game/meta/CurrencyData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/tween/NodeTweens.h"

QUEN_GAME_START_STEP(GrowthData, [] { GrowthData::GetInstance().Init(); });

namespace {

int Hearts() { return CurrencyData::GetInstance().heartNum; }

void UnlockDresses(const std::string& dressStr) {
    auto& dress = DressData::GetInstance();
    for (int id : IdList::ParseInts(dressStr)) {
        dress.SaveUnlockDressItem(id);
        dress.SaveDressNewID(id);
    }
}

}  // namespace

void GrowthData::Init() {
    GrowthUnlock = TZ::LocalDataManager::Instance().ReadGlobleData<std::vector<int>>(ConstClass::UnlockGrowthData, {});
    GrowupTableDic.clear();
    TZ::TableManager::Instance().LoadTable(AssetPath::GrowupTable, GrowupTableDic);
    CheckRoad();
}

void GrowthData::CheckRoad() {
    TZ::TableMap<int, GrowupJsonObject> kept;
    int previous = 0;
    for (const auto& [id, row] : GrowupTableDic) {
        // With totals 10, 30, 30, 50 the third row fails, since 30 is not above 30, and the 50
        // after it is dropped too. Rising totals matter because GrowthItem divides by the
        // difference between neighbouring ones.
        if (row.totalLikes <= previous) {
            engine::LogError("Table/grow_up_new: stage " + std::to_string(id) + " needs " + std::to_string(row.totalLikes) +
                             " hearts, not more than " + std::to_string(previous) + "; the road ends before it");
            break;
        }
        previous = row.totalLikes;
        kept.Add(id, row);
    }
    if (kept.size() != GrowupTableDic.size()) GrowupTableDic = std::move(kept);
}

const GrowupJsonObject* GrowthData::GetGrowupForID(int id) const {
    return TableTools::GetInstance().getDataByID(id, GrowupTableDic);
}

bool GrowthData::Received(int id) const {
    return std::find(GrowthUnlock.begin(), GrowthUnlock.end(), id) != GrowthUnlock.end();
}

bool GrowthData::SaveGrowthUnlock(int id, const std::string& dressStr) {
    // A repeated call stops here, so a stage is neither listed twice nor its dresses marked new
    // again.
    if (Received(id)) return false;
    GrowthUnlock.push_back(id);
    TZ::LocalDataManager::Instance().SaveGlobleData(ConstClass::UnlockGrowthData, GrowthUnlock);
    UnlockDresses(dressStr);
    return true;
}

void GrowthData::SaveGrowthUnlock(const std::string& dressStr) { UnlockDresses(dressStr); }

// The type argument is ignored; both overloads give the same result.
void GrowthData::DressBody(const std::string& str, SpineItem& spineItem, int) { DressBody(str, spineItem); }

void GrowthData::DressBody(const std::string& str, SpineItem& spineItem) {
    for (const std::string& part : IdList::Split(str)) spineItem.WearOn(part);
}

bool GrowthData::GetGrowthReward() const { return GetGrowthReward(Hearts()); }

bool GrowthData::GetGrowthReward(int NowHeart) const {
    return std::any_of(GrowupTableDic.begin(), GrowupTableDic.end(), [&](const auto& entry) {
        return NowHeart >= entry.second.totalLikes && !Received(entry.first);
    });
}

// A received stage counts as passed even when the hearts are below its total, so the target moves
// on to the next row.
const GrowupJsonObject* GrowthData::FirstOpenStage() const {
    const int hearts = Hearts();
    for (const auto& [id, row] : GrowupTableDic)
        if (hearts < row.totalLikes && !Received(id)) return &row;
    return nullptr;
}

// With totals 10, 30, 50 and nothing received, 35 hearts stop at the 50 row and give 30. 20 hearts
// stop at the 30 row with 10, which is the first total and so becomes 0.
int GrowthData::GetLastGrowthTotalLikes() const {
    const int hearts = Hearts();
    int last = 0;
    for (const auto& [id, row] : GrowupTableDic) {
        if (hearts < row.totalLikes && !Received(id)) break;
        last = row.totalLikes;
    }
    // The first stage's total is the start of the road, shown as 0.
    const GrowupJsonObject* first = GrowupTableDic.Find(1);
    return first && last == first->totalLikes ? 0 : last;
}

int GrowthData::GetTargetGrowthTotalLikes() const {
    const GrowupJsonObject* row = FirstOpenStage();
    return row ? row->totalLikes : 0;
}

int GrowthData::GetTargetGrowthID() const {
    const GrowupJsonObject* row = FirstOpenStage();
    return row ? row->ID : 0;
}

// Each match overwrites the flag, so the highest reached row wins: totals 10, 30, 50 and 35 hearts
// give 2. Below the first total it stays 0, which lets GrowthPanel use flag + 1 as the stage being
// filled.
int GrowthData::LastReachedBy(int hearts) const {
    int flag = 0;
    for (const auto& [id, row] : GrowupTableDic)
        if (hearts >= row.totalLikes) flag = id;
    return flag;
}

int GrowthData::GetOldGrowthFlag() const { return LastReachedBy(CurrencyData::GetInstance().growthOldHeart); }

int GrowthData::GetNewGrowthFlag() const { return LastReachedBy(Hearts()); }

void GrowthData::PlayHandAnim(engine::Node* hand, float startPos, int id) {
    if (!GrowthSequenceDic) GrowthSequenceDic.emplace();
    if (!hand) return;
    auto& entry = (*GrowthSequenceDic)[id];
    // An earlier loop for this id is ended first, or two sequences would move the same hand.
    if (entry) entry->Kill();
    hand->SetActive(true);
    auto seq = tween::Sequence::Create();
    // A startPos of -140 gives -170, -140, -110, -140: 0.8 s a round, ending at the resting height
    // so that the next round joins smoothly.
    for (float y : {startPos - 30, startPos, startPos + 30, startPos}) seq->Append(tween::DOLocalMoveY(hand, y, 0.2f));
    seq->SetLoops(-1);
    entry = seq;
}

void GrowthData::StopHandAnim(engine::Node* hand, int id) {
    if (!GrowthSequenceDic) return;
    auto it = GrowthSequenceDic->find(id);
    if (it == GrowthSequenceDic->end() || !it->second) return;
    it->second->Kill();
    // Null marks the hand as stopped, so a second call returns early above.
    it->second = nullptr;
    if (hand) hand->SetActive(false);
}

void GrowthData::CleanSequenceDic() {
    if (!GrowthSequenceDic) return;
    // The loops are endless and do not finish on their own, so each is killed before the map that
    // holds it is dropped.
    for (auto& [id, seq] : *GrowthSequenceDic)
        if (seq) seq->Kill();
    GrowthSequenceDic.reset();
}

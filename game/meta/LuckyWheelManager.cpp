/*
 * Keeps the wheel's saved state, decides when a spin may start and draws its prize. A ticket or a
 * watched video is counted and saved first, then Sweepstakes broadcasts StartLuckyWheel, and the
 * panel answers by calling GetRewardItem with its slots. That call picks candidates, draws by
 * weight, grants the prize and saves the counters. RandomDressId carries the pool's dress from the
 * candidate step to Grant and on to the panel's pop-up, so it must last until the wheel stops.
 */
#include "game/meta/LuckyWheelManager.h"

#include <algorithm>

#include "framework/events/EventCenter.h"
#include "framework/save/LocalDataManager.h"
#include "framework/tables/TableManager.h"
#include "framework/ui/GardenTools.h"
#include "framework/ui/GMActions.h"
#include "framework/utils/Saturating.h"
#include "game/dress/DressData.h"
#include "game/dress/GameStartSteps.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/DressRewardPool.h"
#include "game/meta/LocalTicks.h"
#include "game/meta/LuckyWheelItem.h"
#include "game/meta/PetManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "sdk/facade/HexloSDKControl.h"

QUEN_GAME_START_STEP(LuckyWheelManager, [] { LuckyWheelManager::GetInstance().Init(); });

namespace {

constexpr int kNoVideoLeftText = 14036;
constexpr int kOpeningGoldSpins = 4;  // the first spins of a player's life pay gold
constexpr int kOpeningPetSpin = 5;    // ... and the next one this pet
constexpr int kOpeningPetId = 2;
constexpr int kGoldStreakCap = 4;

const char* TypeName(LuckyWheelRewardType type) {
    switch (type) {
        case LuckyWheelRewardType::Gold: return "Gold";
        case LuckyWheelRewardType::Dress: return "Dress";
        case LuckyWheelRewardType::Pet: return "Pet";
    }
    return "?";
}

template <class Pred>
std::vector<LuckyWheelItem*> Filter(std::vector<LuckyWheelItem>& items, Pred keep) {
    std::vector<LuckyWheelItem*> out;
    for (LuckyWheelItem& item : items)
        if (keep(item.Data)) out.push_back(&item);
    return out;
}

}  // namespace

void LuckyWheelManager::Init() {
    std::vector<LuckyWheelJsonObject> rows;
    TZ::TableManager::Instance().LoadTable(LuckyWheelConst::LuckyWheelTable, rows);
    // Rows with the same Index keep their table order, so the slot layout does not vary between
    // starts.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Index < b.Index; });
    Datas.clear();
    WheelOrders.clear();
    for (const LuckyWheelJsonObject& row : rows) {
        Datas[row.ID] = row;
        WheelOrders.push_back(row.ID);
    }
    LuckyWheelData = TZ::LocalDataManager::Instance().ReadGlobleData<::LuckyWheelData>(LuckyWheelConst::LuckyWheelData, {});
    LuckyWheelData.Ticket = CurrencyData::NonNegative(LuckyWheelData.Ticket, std::string(LuckyWheelConst::LuckyWheelData) + ".Ticket");
    RandomDressId = -1;
    GMActions::Instance().addTickets = [](int delta) {
        auto& wheel = LuckyWheelManager::GetInstance();
        wheel.LuckyWheelData.Ticket = SaturatingAdd(wheel.LuckyWheelData.Ticket, delta);
        wheel.SaveLuckyWheelData();
    };
}

void LuckyWheelManager::SaveLuckyWheelData() {
    TZ::LocalDataManager::Instance().SaveGlobleData(LuckyWheelConst::LuckyWheelData, LuckyWheelData);
}

void LuckyWheelManager::AddTickets() {
    LuckyWheelData.Ticket = SaturatingAdd(LuckyWheelData.Ticket, 1);
    SaveLuckyWheelData();
    TZ::EventCenter::Broadcast(EventType::UpdateLuckyWheelTickets, LuckyWheelData.Ticket);
}

void LuckyWheelManager::UpdateAdTimes() {
    // Any other calendar day starts the video spins over: a later one, or an
    // earlier one after the clock went back across midnight. Within the day
    // nothing does, so moving the clock back gives no extra spins.
    if (LocalTicks::DayNumber(LocalTicks::Now()) == LocalTicks::DayNumber(LuckyWheelData.AdTicks)) return;
    // AdTicks 0 falls on day -719162, so a state already reset never matches today and gets this
    // far; leaving here avoids a needless save.
    if (LuckyWheelData.AdTimes == 0 && LuckyWheelData.AdTicks == 0) return;
    LuckyWheelData.AdTimes = 0;
    LuckyWheelData.AdTicks = 0;
    SaveLuckyWheelData();
}

int LuckyWheelManager::GetAdInterval() const {
    const int times = LuckyWheelData.AdTimes;
    // AdTimes picks the wait: 0 or 1 gives 0 s, 2 gives 300, 3 gives 600, and 4 is past the table
    // and gives -1.
    return times >= 0 && times < LuckyWheelConst::kDailyVideoSpins ? LuckyWheelConst::LuckyWheelAdInterval[times] : -1;
}

int64_t LuckyWheelManager::NextAdTicks() const {
    // With two spins taken, the next is due 300 * 10,000,000 = 3,000,000,000 ticks after AdTicks.
    // The max turns a used-up day's -1 into no wait, so GetAdInterval has to be checked as well.
    return LuckyWheelData.AdTicks + int64_t{std::max(GetAdInterval(), 0)} * LocalTicks::kPerSecond;
}

bool LuckyWheelManager::SweepstakesByTickets() {
    if (LuckyWheelData.Ticket <= 0) return false;
    LuckyWheelData.Ticket -= 1;
    SaveLuckyWheelData();
    Sweepstakes();
    TZ::EventCenter::Broadcast(EventType::UpdateLuckyWheelTickets, LuckyWheelData.Ticket);
    return true;
}

// True means only that a video was requested; the spin is counted and started in the callback.
bool LuckyWheelManager::SweepstakesByAd() {
    if (GetAdInterval() < 0) {
        GardenTools::Instance().ShowToastTip(TZ::ToastType::LangID, kNoVideoLeftText);
        return false;
    }
    if (LocalTicks::Now() < NextAdTicks()) return false;
    HexloSDKControl::Instance().ShowRewardAd([] { LuckyWheelManager::GetInstance().SweepstakesByAdCallback(); }, AdType::rotary_mfzs);
    return true;
}

void LuckyWheelManager::SweepstakesByAdCallback() {
    // Raising AdTimes also selects the next wait: going from 1 to 2 starts a 300 s wait from this
    // moment.
    LuckyWheelData.AdTimes = SaturatingAdd(LuckyWheelData.AdTimes, 1);
    LuckyWheelData.AdTicks = LocalTicks::Now();
    SaveLuckyWheelData();
    Sweepstakes();
}

void LuckyWheelManager::Sweepstakes() { TZ::EventCenter::Broadcast(EventType::StartLuckyWheel); }

const LuckyWheelJsonObject* LuckyWheelManager::GetData(int id) const {
    auto it = Datas.find(id);
    return it == Datas.end() ? nullptr : &it->second;
}

// Sets RandomDressId as well as filtering, so it belongs to a draw, not to a mere query. The
// missing dress is tested before the gold streak, because dropping gold too would leave only pet
// slots, or none.
std::vector<LuckyWheelItem*> LuckyWheelManager::GeneralCandidates(std::vector<LuckyWheelItem>& items) {
    RandomDressId = DressRewardPool::GetInstance().GetDressRewardFormPool(static_cast<int>(DressRewardPoolType::LuckyWheel));
    if (RandomDressId == -1) return Filter(items, [](const auto& d) { return d.RewardType != LuckyWheelRewardType::Dress; });
    if (LuckyWheelData.GoldTimes >= kGoldStreakCap)
        return Filter(items, [](const auto& d) { return d.RewardType != LuckyWheelRewardType::Gold; });
    return Filter(items, [](const auto&) { return true; });
}

// Tests each item's current Data, so a slot whose pet is owned counts as the row it was converted
// to. Spins 1 to 4 keep the gold slots and spin 5 those of pet 2; when such a slot exists the
// dress pool is not asked.
std::vector<LuckyWheelItem*> LuckyWheelManager::Candidates(std::vector<LuckyWheelItem>& items, int spin) {
    std::vector<LuckyWheelItem*> forced;
    if (spin <= kOpeningGoldSpins)
        forced = Filter(items, [](const auto& d) { return d.RewardType == LuckyWheelRewardType::Gold; });
    else if (spin == kOpeningPetSpin)
        forced = Filter(items, [](const auto& d) {
            return d.RewardType == LuckyWheelRewardType::Pet && d.Rewards == kOpeningPetId;
        });
    // A forced step that no slot can serve (its pet already owned, say)
    // draws by the general rule rather than from nothing.
    return forced.empty() ? GeneralCandidates(items) : forced;
}

// The result points into items, so the caller must not resize that vector while it holds the
// winner.
LuckyWheelItem* LuckyWheelManager::GetRewardItem(std::vector<LuckyWheelItem>& items) {
    RandomDressId = -1;
    const int spin = SaturatingAdd(LuckyWheelData.TotalTimes, 1);
    const std::vector<LuckyWheelItem*> candidates = Candidates(items, spin);
    if (candidates.empty()) {
        engine::LogError("LuckyWheel: no slot can win spin " + std::to_string(spin));
        return nullptr;
    }
    // Counted only once there is something to draw from, so a failed draw keeps the player's place
    // in the opening sequence.
    LuckyWheelData.TotalTimes = spin;

    int total = 0;
    for (const LuckyWheelItem* item : candidates) total += std::max(item->Data.Weight, 0);
    int r = total > 0 ? engine::Random::Get().Range(0, total) : 0;
    LuckyWheelItem* winner = nullptr;
    // Takes each weight off r until r falls inside one. With weights 10, 0, 30 and r = 15, the
    // first leaves 5, the zero is skipped and the third wins, as 5 < 30.
    for (LuckyWheelItem* item : candidates) {
        if (item->Data.Weight <= 0) continue;
        if (r < item->Data.Weight) {
            winner = item;
            break;
        }
        r -= item->Data.Weight;
    }
    // With no positive weight among the candidates the first one wins, so a forced pet slot pays
    // even at weight 0.
    if (!winner) winner = candidates.front();

    const LuckyWheelJsonObject& prize = winner->Data;
    LuckyWheelData.GoldTimes = prize.RewardType == LuckyWheelRewardType::Gold ? SaturatingAdd(LuckyWheelData.GoldTimes, 1) : 0;
    const int shown = prize.RewardType == LuckyWheelRewardType::Dress ? RandomDressId : prize.Rewards;
    engine::LogInfo("抽中奖品 ID = " + std::to_string(prize.ID) + "   奖品类型 = " + TypeName(prize.RewardType) + "   奖品 " +
                    std::to_string(shown));
    Grant(prize);
    SaveLuckyWheelData();
    return winner;
}

void LuckyWheelManager::Grant(const LuckyWheelJsonObject& prize) {
    switch (prize.RewardType) {
        // Owned from the draw on; the numbers on show rise when the wheel stops.
        case LuckyWheelRewardType::Gold: CurrencyData::GetInstance().AddGoldUnannounced(prize.Rewards); break;
        case LuckyWheelRewardType::Dress:
            if (RandomDressId >= 0) DressData::GetInstance().SaveUnlockDressItem(RandomDressId);
            break;
        case LuckyWheelRewardType::Pet: PetManager::GetInstance().UnlockPet(prize.Rewards); break;
    }
}

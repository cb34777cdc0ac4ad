/*
 * Works out which day of the series it is, grants that day's reward when the calendar is shown and
 * paints the seven cells. OnShowed runs InitData, which reads the first day and the claimed days
 * from the settings store and then calls ReceiveHandle for the free claim; the advertisement
 * button reaches the same method through VideoHandle. There Grant pays, SetReceivedData records
 * and UpdateUI paints, in that order. Day indexes count from 0, and a claimed day moves from
 * UnReceiveData to ReceiveData.
 */
#include "game/meta/SginPanel.h"

#include <algorithm>
#include <any>

#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/save/LocalDataManager.h"
#include "framework/save/SettingsStore.h"
#include "framework/utils/WallClock.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "game/dress/DressData.h"
#include "game/dress/IdList.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/RewardAds.h"
#include "game/meta/RewardPanel.h"
#include "game/meta/RewardType.h"
#include "game/meta/SignDate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

QUEN_REGISTER_PANEL(SginPanel, "SginPanel");

namespace {

constexpr const char* kFirstDay = "SignFirstDay";
constexpr const char* kReceiveData = "ReceiveData";
constexpr const char* kReceiveDay = "ReceiveDay";

TZ::SettingsStore& Prefs() { return TZ::SettingsStore::Instance(); }

// Whole seconds rounded down, also before 1970: -1 ms gives (-1 - 999) / 1000 = -1, where plain
// division would give 0. The offset then makes the day change at midnight in China, whatever zone
// the device uses.
int64_t ChinaNow() {
    const int64_t ms = TZ::WallClock().NowUnixMs();
    return (ms >= 0 ? ms / 1000 : (ms - 999) / 1000) + SignDate::kChinaOffset;
}

bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

void Show(engine::Node* item, const char* child, bool on) {
    if (engine::Node* n = item ? item->Find(child) : nullptr) n->SetActive(on);
}

}  // namespace

void SginPanel::OnInit() {
    PanelPath = AssetPath::SginPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void SginPanel::Inited() {
    TZ::PanelBase::Inited();
    using ViewParts::At;
    engine::Node* view = panelTransform.get();
    heartBtn = At<engine::Button>(view, "Bg/heartBtn");
    goldBtn = At<engine::Button>(view, "Bg/goldBtn");
    ReceiveBtn = At<engine::Button>(view, "Bg/ReceiveBtn");
    ItemGroup = At(view, "Bg/ItemGroup");
    // The listeners go through this Ref and do nothing once it yields null.
    engine::Ref<SginPanel> self(this);
    if (auto* close = At<engine::Button>(view, "Bg/ClostBtn"))
        close->onClick.AddListener([self] {
            if (auto* p = self.get()) p->Close();
        });
    auto& currency = CurrencyData::GetInstance();
    ShowGold();
    if (auto* t = At<engine::Text>(view, "Bg/heartBtn/Text")) t->SetText(std::to_string(currency.HeartNum()));
    if (auto* b = ReceiveBtn.get())
        b->onClick.AddListener([self] {
            if (auto* p = self.get()) p->VideoHandle();
        });
}

void SginPanel::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    // The pointer form of any_cast gives null on another type, so a foreign first argument leaves
    // FirstShow alone.
    if (!para.empty())
        if (const bool* first = std::any_cast<bool>(&para.front())) FirstShow = *first;
}

void SginPanel::OnShowed() { InitData(); }

std::string SginPanel::getNowDay() { return SignDate::Format(ChinaNow()); }

void SginPanel::InitData() {
    FirstDate = Prefs().GetString(kFirstDay, "");
    ReceiveData = Prefs().GetIntList(kReceiveData);
    // Sorted so that back() below is the highest claimed day.
    std::sort(ReceiveData.begin(), ReceiveData.end());
    UnReceiveData.clear();
    std::optional<int64_t> first = SignDate::Parse(FirstDate);
    if (!first) {
        // Never opened, or a stored date that is not one: the series starts today.
        if (!FirstDate.empty()) engine::LogWarning("SginPanel: unreadable first day \"" + FirstDate + "\"; starting today");
        FirstDate = getNowDay();
        Prefs().SetString(kFirstDay, FirstDate);
        first = SignDate::Parse(FirstDate);
    }
    const int days = first ? SignDate::DaysSince(*first, ChinaNow()) : 0;
    TargetDay += days;
    // Today stays on the calendar day, while TargetDay, the cell to highlight, may move past days
    // already claimed.
    Today = TargetDay;
    for (int d = 0; d < kDays; ++d)
        if (!Contains(ReceiveData, d)) UnReceiveData.push_back(d);
    // With 0, 1 and 2 claimed and day 1 reached, the target jumps from 1 to 3.
    if (Contains(ReceiveData, TargetDay)) TargetDay = ReceiveData.back() + 1;
    ReceiveHandle(false);
}

void SginPanel::VideoHandle() {
    engine::Ref<SginPanel> self(this);
    RewardAds::Show([self] {
        if (auto* p = self.get()) p->ReceiveHandle(true);
    });
}

void SginPanel::ReceiveHandle(bool isVideo) {
    int d = -1;
    // The free claim is for Today alone: with Today 3 and only 0 claimed, it takes 3. An
    // advertisement takes the lowest unclaimed day, here 1, and may run ahead of the calendar.
    // From index 7 on, Today is not in UnReceiveData, so nothing is free.
    if (!isVideo && Contains(UnReceiveData, Today)) d = Today;
    else if (isVideo && !UnReceiveData.empty()) d = UnReceiveData.front();
    if (d >= 0) {
        Grant(d);
        SetReceivedData(d);
    }
    UpdateUI();
    isFirst = false;
    // Seven claimed days leave nothing for an advertisement to unlock, so the button goes.
    if (ReceiveData.size() > 6)
        if (auto* b = ReceiveBtn.get()) b->node()->SetActive(false);
}

void SginPanel::Grant(int d) {
    auto& dress = DressData::GetInstance();
    const std::string param = dress.GlobalParam(RewardRowName(d));
    const std::vector<int> numbers = IdList::ParseInts(param);
    // Two numbers are ambiguous, so the size of the second decides: 20013 and 500 mean a dress
    // with 500 gold, 20013 and 20014 mean two dresses.
    const bool dressAndGold = numbers.size() == 2 && numbers[1] <= 10000;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (dressAndGold && i == 1) break;  // the gold is not a dress
        dress.SaveUnlockDressItem(numbers[i]);
        dress.SaveDressNewID(numbers[i]);
    }
    auto& panels = TZ::PanelController::Instance();
    if (dressAndGold) {
        // The day's gold is owned before the day is recorded, and reaches
        // storage first: the pop-up only shows it.
        CurrencyData::GetInstance().GoldNum(numbers[1]);
        TZ::LocalDataManager::Instance().SyncGlobleData();
        ShowGold();
    }
    if (numbers.size() == 1) panels.Open("RewardPanel", {RewardType::Dress, numbers[0]});
    else if (dressAndGold) panels.Open("RewardPanel", {RewardType::GoldAndDress, numbers[0], numbers[1], RewardPanel::kPaid});
    else if (!numbers.empty()) panels.Open("RewardPanel", {RewardType::DressArr, param});
    else engine::LogError("SginPanel: no reward for " + RewardRowName(d));
}

void SginPanel::ShowGold() {
    if (auto* t = ViewParts::At<engine::Text>(panelTransform.get(), "Bg/goldBtn/Text"))
        t->SetText(std::to_string(CurrencyData::GetInstance().GoldNum()));
}

void SginPanel::SetReceivedData(int d) {
    Prefs().SetIntList(kReceiveData, d);
    Prefs().SetInt(kReceiveDay, d);
    ReceiveDay = d;
    ReceiveData.push_back(d);
    // Erasing keeps the rising order that front() in ReceiveHandle relies on.
    std::erase(UnReceiveData, d);
    // Claiming the highlighted day moves the highlight on; claiming a missed earlier day leaves
    // it.
    if (d == TargetDay) TargetDay = d + 1;
}

engine::Node* SginPanel::Item(int i) const {
    engine::Node* group = ItemGroup.get();
    if (!group || i >= static_cast<int>(group->children().size())) return nullptr;
    return group->children()[static_cast<size_t>(i)].get();
}

void SginPanel::UpdateUI() {
    for (int i = 0; i < kDays; ++i) {
        engine::Node* item = Item(i);
        if (!item) continue;
        // The last cell is left out of this reset; its children change only in the branches below.
        if (i < kDays - 1) {
            for (const char* child : {"mask", "Selected", "CompleteIcon", "mask/TipBg"}) Show(item, child, false);
            Show(item, "Text", true);
        }
        if (i < TargetDay) {
            Show(item, "mask", true);
            if (Contains(ReceiveData, i)) Show(item, "CompleteIcon", true);
            else {
                // A day passed without a claim: the tip replaces the label until an advertisement
                // claims it.
                Show(item, "mask/TipBg", true);
                Show(item, "Text", false);
            }
        } else if (i == TargetDay) {
            Show(item, "Selected", true);
        }
    }
}

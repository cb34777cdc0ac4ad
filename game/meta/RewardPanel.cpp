/*
 * Shows one reward at a time as a pop-up and pays gold that is still owed once the player
 * confirms. OnShow reads the open arguments by reward kind, and InitUI shows the matching section.
 * OnRewardCallBack plays the closing animation, after which Grant pays where needed and closes.
 * Rewards that arrive while one is on screen collect in waiting_; CloseAnimation opens the next
 * and passes it the rest.
 */
#include "game/contest/ViewParts.h"
#include "game/meta/RewardPanel.h"

#include <any>

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/save/EaseUse.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Tools.h"
#include "game/contest/PKData.h"
#include "game/dress/AssetPath.h"
#include "game/dress/DressData.h"
#include "game/dress/IdList.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/MusicManager.h"
#include "game/meta/RewardItem.h"
#include "game/meta/ViewAt.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/WidgetTweens.h"

QUEN_REGISTER_PANEL(RewardPanel, "RewardPanel");

namespace {

constexpr const char* kName = "RewardPanel";

// An open argument as an int: ints and reward kinds are accepted.
int IntArg(const TZ::PanelParams& para, size_t i) {
    // A missing argument counts as 0 without a log line; one of another type also gives 0 but is
    // logged.
    if (i >= para.size()) return 0;
    if (const int* v = std::any_cast<int>(&para[i])) return *v;
    // any_cast matches the exact stored type, so an enum value has to be asked for separately from
    // int.
    if (const RewardType* t = std::any_cast<RewardType>(&para[i])) return static_cast<int>(*t);
    engine::LogError("RewardPanel: argument " + std::to_string(i) + " is not a number");
    return 0;
}

std::string StringArg(const TZ::PanelParams& para, size_t i) {
    if (i >= para.size()) return "";
    if (const auto* s = std::any_cast<std::string>(&para[i])) return *s;
    // A string literal passed as an argument is stored as const char*, not as std::string.
    if (const auto* c = std::any_cast<const char*>(&para[i])) return *c;
    engine::LogError("RewardPanel: argument " + std::to_string(i) + " is not a text");
    return "";
}

// Decides on the sound, the gold section and, in part, whether a paid mark is read. GoldAndDress
// is not among these kinds, so OnShow, InitUI and Grant name it separately.
bool IsGoldKind(RewardType t) {
    switch (t) {
        case RewardType::Gold:
        case RewardType::GoldForPKEnd:
        case RewardType::GoldForGrowthReward:
        case RewardType::FreeGold:
        case RewardType::BigGold:
        case RewardType::SmallGold: return true;
        default: return false;
    }
}

// Logs a missing child but not a missing component; in both cases the Ref is empty.
template <class T>
engine::Ref<T> Child(engine::Node* view, const char* path) {
    engine::Node* n = view ? view->Find(path) : nullptr;
    if (!n) engine::LogWarning(std::string("RewardPanel: no child ") + path);
    // A Node is what Find returns, not a component on it, so it is wrapped directly.
    if constexpr (std::is_same_v<T, engine::Node>) return engine::Ref<T>(n);
    else return engine::Ref<T>(n ? n->GetComponent<T>() : nullptr);
}

using ViewParts::Show;

void ShowSprite(engine::Image* image, engine::SpritePtr sprite) {
    if (!image) return;
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
}

void SetBgSize(engine::Node* view, float w, float h) {
    if (engine::Node* bg = view ? view->Find("bg") : nullptr) bg->SetSizeDelta({w, h});
}

}  // namespace

void RewardPanel::OnInit() {
    PanelPath = AssetPath::RewardPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void RewardPanel::Inited() {
    TZ::PanelBase::Inited();
    // Loaded once here and instantiated per cell in ShowDressRow; without a loader the row gets no
    // cells.
    if (TZ::ILoader* loader = TZ::LoaderManager::Instance().loader()) rewardItem = loader->LoadPrefab(AssetPath::RewardItem);
    engine::Node* view = panelTransform.get();
    pkDressBan = Child<engine::Node>(view, "bg/pkDressBan");
    dressBg = Child<engine::Node>(view, "bg/dressAndgold/dressBg");
    goldBg = Child<engine::Node>(view, "bg/dressAndgold/goldBg");
    lightObj = Child<engine::Node>(view, "bg/light");
    goldBan = Child<engine::Node>(view, "bg/goldBan");
    payBan = Child<engine::Node>(view, "bg/payBan");
    dressBan = Child<engine::Node>(view, "bg/dressBan");
    dressAndgold = Child<engine::Node>(view, "bg/dressAndgold");
    goldText = Child<engine::Text>(view, "bg/goldBan/Text");
    titleText = Child<engine::Text>(view, "bg/title/Text");
    yesText = Child<engine::Text>(view, "bg/yesBtn/Text");
    dressGoldText = Child<engine::Text>(view, "bg/dressAndgold/goldBg/Text");
    spr = Child<engine::Image>(view, "bg/dressBan/spr");
    dressGoldspr = Child<engine::Image>(view, "bg/dressAndgold/dressBg/spr");
    goldspr = Child<engine::Image>(view, "bg/goldBan/spr");
    add = Child<engine::Image>(view, "bg/dressAndgold/add");
    yesBtn = Child<engine::Button>(view, "bg/yesBtn");
    lightAni = Child<engine::Animator>(view, "bg/light");
    if (auto* button = yesBtn.get()) {
        engine::Ref<RewardPanel> self(this);
        button->onClick.AddListener([self] {
            if (RewardPanel* panel = self.get()) panel->OnRewardCallBack();
        });
    }
    if (auto* t = yesText.get()) t->SetText(TZ::Tools::GetLanguage(10028));
    if (auto* t = titleText.get()) t->SetText(TZ::Tools::GetLanguage(10109));
}

void RewardPanel::OnShow(const TZ::PanelParams& para) {
    // Returns before the base OnShow and before the fields are written, because Grant still needs
    // those of the reward on screen.
    if (shown_) {
        // A reward is on screen: this one waits for it.
        waiting_.push_back(para);
        return;
    }
    TZ::PanelBase::OnShow(para);
    shown_ = true;
    type = static_cast<RewardType>(IntArg(para, 0));
    // The paid mark follows the gold: argument 2, or 3 after a dress ID.
    const bool paysGold = (IsGoldKind(type) && type != RewardType::GoldForPKEnd) || type == RewardType::GoldAndDress;
    // For {Gold, 500, true} the mark is argument 2; for {GoldAndDress, 12, 200, true} it is
    // argument 3. GoldForPKEnd is left out because its argument 2 is heartNum. A missing mark
    // means not paid.
    const bool* prepaid = paysGold ? ParamAt<bool>(para, type == RewardType::GoldAndDress ? 3 : 2) : nullptr;
    paid = prepaid && *prepaid;
    switch (type) {
        case RewardType::Gold:
        case RewardType::GoldForGrowthReward:
        case RewardType::FreeGold:
        case RewardType::BigGold:
        case RewardType::SmallGold: goldNum = IntArg(para, 1); break;
        case RewardType::GoldForPKEnd:
            goldNum = IntArg(para, 1);
            heartNum = IntArg(para, 2);
            break;
        case RewardType::Dress: dressID = IntArg(para, 1); break;
        case RewardType::GoldAndDress:
            dressID = IntArg(para, 1);
            goldNum = IntArg(para, 2);
            break;
        case RewardType::DressArr: dressStr = StringArg(para, 1); break;
        default: break;
    }
    // GoldForPKEnd counts here as well, whereas GoldAndDress appears without this sound.
    if (IsGoldKind(type)) MusicManager::Instance().PlaySound("PKchoose");
    InitUI();
}

// Bounds are inclusive and tested from the top: 2000 gives gold4, 1999 gold3, 500 gold2 and 499
// gold1.
const char* RewardPanel::GoldSpriteName(int gold) {
    if (gold >= 2000) return "gold4";
    if (gold >= 1000) return "gold3";
    if (gold >= 500) return "gold2";
    return "gold1";
}

void RewardPanel::InitUI() {
    engine::Node* view = panelTransform.get();
    if (!view) return;
    view->SetAsLastSibling();
    // Hidden first, so the cases below only have to show the section they need.
    for (auto* ban : {&goldBan, &dressBan, &dressAndgold, &payBan, &pkDressBan}) Show(*ban, false);
    engine::Ref<RewardPanel> self(this);
    // Runs when a tween completes, by which time the panel may be gone, hence the check through
    // self.
    auto enableLight = [self] {
        if (RewardPanel* p = self.get())
            if (auto* a = p->lightAni.get()) a->SetEnabled(true);
    };
    switch (type) {
        case RewardType::Dress:
            Show(dressBan, true);
            ShowSprite(spr.get(), RewardItem::Thumbnail(dressID));
            tween::DOScaleX(view, 1, 0.25f)->OnComplete(enableLight);
            break;
        case RewardType::GoldAndDress:
            Show(dressAndgold, true);
            // Hidden until the pop-up's scale tween ends; the gold then appears while the dress
            // slides to x = -188 and the plus fades in. The light starts after two quarter-second
            // tweens, about 0.5 s in.
            Show(goldBg, false);
            ShowSprite(dressGoldspr.get(), RewardItem::Thumbnail(dressID));
            if (auto* t = dressGoldText.get()) t->SetText(std::to_string(goldNum));
            // Made transparent now, so that the later fade to 1 is visible.
            if (auto* plus = add.get()) plus->color.a = 0;
            tween::DOScaleX(view, 1, 0.25f)->OnComplete([self, enableLight] {
                RewardPanel* p = self.get();
                if (!p) return;
                Show(p->goldBg, true);
                if (auto* bg = p->dressBg.get()) tween::DOLocalMoveX(bg, -188, 0.25f)->OnComplete(enableLight);
                if (auto* plus = p->add.get()) tween::DOFade(plus, 1, 0.25f);
            });
            break;
        case RewardType::Pay50Clothing:
            SetBgSize(view, 980, 810);
            Show(payBan, true);
            Show(lightObj, false);
            break;
        case RewardType::PKDressReward: {
            auto& dress = DressData::GetInstance();
            SetBgSize(view, 950, 700);
            // The row is built from PKNewList itself, so the list may be cleared only afterwards;
            // clearing keeps these dresses from being shown again by the next PKDressReward.
            ShowDressRow(dress.PKNewList);
            dress.PKNewList.clear();
            break;
        }
        case RewardType::DressArr: {
            const std::vector<int> ids = IdList::ParseInts(dressStr);
            // Up to eight ids use the 700-high background; a ninth makes it 1000.
            SetBgSize(view, 950, ids.size() > 8 ? 1000 : 700);
            ShowDressRow(ids);
            break;
        }
        default:
            if (!IsGoldKind(type)) break;  // unknown kinds show nothing
            Show(goldBan, true);
            if (auto* t = goldText.get()) t->SetText(std::to_string(goldNum));
            ShowSprite(goldspr.get(), EaseUse::LoadSprite<engine::Sprite>(AssetPath::PublicUI, GoldSpriteName(goldNum)));
            break;
    }
}

// Serves both PKDressReward and DressArr, and replaces the button text set in Inited.
void RewardPanel::ShowDressRow(const std::vector<int>& ids) {
    Show(pkDressBan, true);
    if (auto* t = yesText.get()) t->SetText(TZ::Tools::GetLanguage(10110));
    // Clears the row first, so the new cells do not join earlier ones.
    ClearDressRow();
    engine::Node* row = pkDressBan.get();
    if (!row || !rewardItem) return;
    for (int id : ids) {
        engine::Node* cell = engine::Instantiate(*rewardItem, row, AssetPath::RewardItem);
        // The local object sets the cell's picture in its constructor and can then go; the cell
        // stays under the row.
        RewardItem item(cell, id);
    }
}

void RewardPanel::ClearDressRow() {
    engine::Node* row = pkDressBan.get();
    if (!row) return;
    for (auto& child : row->children()) engine::Runtime::Current().Destroy(child.get());
}

// A second tap during the closing animation must not lead to another Grant, so the flag is set
// before the animation begins.
void RewardPanel::OnRewardCallBack() {
    if (granted_) return;  // one grant per reward
    granted_ = true;
    engine::Ref<RewardPanel> self(this);
    // Grant is handed over as the animation's callback, so payment and closing happen from there
    // and not at the tap.
    GardenTools::Instance().NormalPanelCloseAnim(yesBtn.get(), panelTransform.get(), [self] {
        if (RewardPanel* p = self.get()) p->Grant();
    }, false);
}

// Each branch reaches CloseHandle, directly or through RewardGold. Among them only RewardGold and
// the GoldForPKEnd branch add currency.
void RewardPanel::Grant() {
    switch (type) {
        case RewardType::Gold:
        case RewardType::GoldAndDress:
        case RewardType::GoldForGrowthReward:
        case RewardType::FreeGold: RewardGold(); break;
        // A gold pack was paid when its purchase succeeded: the pop-up only shows it.
        case RewardType::BigGold:
        case RewardType::SmallGold: CloseHandle(); break;
        case RewardType::GoldForPKEnd:
            // Added before the close and before PKReceiveGold, so listeners of that event run
            // after the gold is in.
            CurrencyData::GetInstance().SaveAddCurrency(goldNum, 0);
            CloseHandle();
            TZ::EventCenter::Broadcast(EventType::PKReceiveGold);
            engine::LogInfo(PKData::GetInstance().isPlayerWin ? "胜利加分" : "失败不加分");
            break;
        case RewardType::DressArr: {
            CloseHandle();
            auto& dress = DressData::GetInstance();
            dress.UpdateDressItemSelect();
            dress.UpdateTypeItemSelect();
            break;
        }
        default: CloseHandle(); break;
    }
}

void RewardPanel::RewardGold() {
    // Gold credited beforehand arrives with the paid mark; adding goldNum again would double it.
    if (!paid) CurrencyData::GetInstance().GoldNum(goldNum);
    CloseHandle();
}

void RewardPanel::CloseHandle() { TZ::PanelController::Instance().Close(kName); }

void RewardPanel::CloseAnimation() {
    // The waiting rewards go to the next pop-up once this one is gone.
    std::deque<TZ::PanelParams> rest = std::move(waiting_);
    // The queue was moved to a local first because this call may end the panel's life; nothing
    // after it touches the panel's own members.
    TZ::PanelBase::CloseAnimation();
    if (rest.empty()) return;
    auto& controller = TZ::PanelController::Instance();
    // With B, C and D waiting, B opens here, then C and D join the new pop-up's queue in the same
    // order.
    controller.Open(kName, rest.front());
    rest.pop_front();
    if (auto* next = dynamic_cast<RewardPanel*>(controller.Find(kName)))
        for (auto& para : rest) next->waiting_.push_back(std::move(para));
}

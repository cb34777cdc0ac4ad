/*
 * Drives the view of one stage on the growth road. The constructor finds the widgets, hooks two
 * buttons, subscribes to two events and draws the state for the hearts shown last time. InitSlider
 * then moves the bar to the current hearts and, when it is full, PlayUnlockAni uncovers the stage.
 * A tap opens the reward pop-up, and the reward event leads to RewardHandle, which switches the
 * view to received.
 */
#include "game/meta/GrowthItem.h"

#include <algorithm>
#include <functional>

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/save/EaseUse.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Tools.h"
#include "game/dress/DressData.h"
#include "framework/panels/OpenDressType.h"
#include "game/dress/SuitRewardType.h"
#include "game/dress/WorksData.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/FunctionNameType.h"
#include "game/meta/GrowthData.h"
#include "game/meta/GuideData.h"
#include "game/meta/ViewAt.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/WidgetTweens.h"
#include "sdk/facade/HexloSDKControl.h"

namespace {

constexpr const char* kGroup = "GrowthUI";
constexpr int kDressText = 10112;
constexpr int kReceivedText = 10116;
// Resting height of the hand; PlayHandAnim swings it 30 units to either side, between -170 and
// -110.
constexpr float kHandY = -140;

void SetSprite(engine::Image* image, const std::string& name) {
    if (image) image->SetSprite(EaseUse::LoadSprite<engine::Sprite>(kGroup, name));
}

void Show(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

// Gives null when the reference yields no component. Show and GrowthData's hand methods accept
// that, so results can be passed straight on.
template <class T>
engine::Node* NodeOf(const engine::Ref<T>& ref) {
    T* c = ref.get();
    return c ? c->node() : nullptr;
}

}  // namespace

// The row is copied into the item, so later reads do not depend on the table.
GrowthItem::GrowthItem(engine::Node* view, int index, const GrowupJsonObject& data) : transform(view), index(index), data(data) {
    goldBan = ViewAt<engine::Image>(view, "spr/GoldBan");
    heartBan = ViewAt<engine::Image>(view, "Slider/heartBan");
    heartSpr = ViewAt<engine::Image>(view, "Slider/heartBan/Image");
    spr = ViewAt<engine::Image>(view, "spr");
    revice = ViewAt<engine::Image>(view, "revice");
    reviceBan = ViewAt<engine::Image>(view, "revice/ban");
    noGoldBan = ViewAt<engine::Image>(view, "Mask/spr/GoldBan");
    noSpr = ViewAt<engine::Image>(view, "Mask/spr");
    mask = ViewAt<engine::Image>(view, "Mask");
    goldImage = ViewAt<engine::Image>(view, "spr/GoldBan/gold");
    nogoldImage = ViewAt<engine::Image>(view, "Mask/spr/GoldBan/gold");
    sliderBg = ViewAt<engine::Image>(view, "Slider/Background");
    sliderFill = ViewAt<engine::Image>(view, "Slider/Fill Area/Fill");
    sliderBan = ViewAt<engine::Image>(view, "SliderBan");
    hand = ViewAt<engine::Image>(view, "hand");
    light = ViewAt<engine::Image>(view, "light");
    goldText = ViewAt<engine::Text>(view, "spr/GoldBan/Text");
    heartText = ViewAt<engine::Text>(view, "Slider/heartBan/Text");
    reviceText = ViewAt<engine::Text>(view, "revice/ban/Text");
    reviceBtnText = ViewAt<engine::Text>(view, "revice/Text");
    noGoldText = ViewAt<engine::Text>(view, "Mask/spr/GoldBan/Text");
    heartSlider = ViewAt<engine::Slider>(view, "Slider");
    reviceBtn = ViewAt<engine::Button>(view, "revice");
    // The root button claims the reward, while the button under "revice" starts dressing.
    // InitGrowthUnlock and RewardHandle turn the first off as they show the second.
    if (auto* root = view ? view->GetComponent<engine::Button>() : nullptr)
        root->onClick.AddListener([this] { OnRewardCallBack(); });
    if (auto* b = reviceBtn.get()) b->onClick.AddListener([this] { OnDressCallBack(); });
    TZ::EventCenter::AddListener(EventType::GrowthRewadClose, this, &GrowthItem::CloseHandle);
    TZ::EventCenter::AddListener(EventType::GrowthRewad, this, &GrowthItem::RewardHandle);
    // Set once both listeners are in place; CloseHandle uses it to remove them a single time.
    listening_ = true;
    InitUI();
}

GrowthItem::~GrowthItem() { CloseHandle(); }

// Reached from the close event and again from the destructor. The flag turns the second call into
// a no-op, and the destructor covers an item dropped without the event.
void GrowthItem::CloseHandle() {
    if (!listening_) return;
    listening_ = false;
    TZ::EventCenter::RemoveListener(EventType::GrowthRewadClose, this, &GrowthItem::CloseHandle);
    TZ::EventCenter::RemoveListener(EventType::GrowthRewad, this, &GrowthItem::RewardHandle);
}

void GrowthItem::InitUI() {
    maxNum = data.totalLikes;
    minNum = 0;
    // A later stage starts its bar at the previous total: with totals 10 and 30, stage 2 runs from
    // 10 to 30. The first stage starts at 0 and alone keeps the sliderBan image.
    if (index > 1) {
        if (const GrowupJsonObject* previous = GrowthData::GetInstance().GetGrowupForID(index - 1)) minNum = previous->totalLikes;
        Show(NodeOf(sliderBan), false);
    }
    for (auto* text : {heartText.get()})
        if (text) text->SetText(std::to_string(maxNum));
    for (auto* text : {goldText.get(), noGoldText.get()})
        if (text) text->SetText(std::to_string(data.coinReward));
    SetSprite(spr.get(), "Growth" + std::to_string(index));
    SetSprite(noSpr.get(), "Growthoff" + std::to_string(index));
    SetSprite(mask.get(), "Growthoff" + std::to_string(index));
    SetSprite(goldBan.get(), "path_frm_1");
    SetSprite(noGoldBan.get(), "path_frm_4");
    SetSprite(heartBan.get(), "path_frm_2");
    SetSprite(heartSpr.get(), "hp_ic_1");
    SetSprite(goldImage.get(), "path_img_4");
    SetSprite(nogoldImage.get(), "path_img_4");
    SetSprite(sliderBg.get(), "path_loading_3");
    SetSprite(sliderFill.get(), "path_loading_2");
    SetSprite(sliderBan.get(), "path_loading_1");
    SetSprite(revice.get(), "pop_btn_6");
    SetSprite(reviceBan.get(), "path_tag_1");
    SetSprite(hand.get(), "yindao");
    SetSprite(light.get(), "growth_light");

    // The look is drawn from the hearts shown last time, not the current ones, so that InitSlider
    // has a change to animate.
    const int old = CurrencyData::GetInstance().growthOldHeart;
    auto* slider = heartSlider.get();
    if (old < minNum) {
        if (slider) slider->SetValueWithoutNotify(0);
        InitGrowthNoUnlock();
    } else {
        // With a stretch from 10 to 30, 20 old hearts fill half the bar. The division needs maxNum
        // above minNum, which the rising totals from CheckRoad provide.
        if (slider) slider->SetValueWithoutNotify(static_cast<float>(old - minNum) / static_cast<float>(maxNum - minNum));
        if (old < maxNum) InitGrowthNoUnlock();
        else InitGrowthUnlock();
    }
    if (auto* t = reviceBtnText.get()) t->SetText(TZ::Tools::GetLanguage(kDressText));
    if (auto* t = reviceText.get()) t->SetText(TZ::Tools::GetLanguage(kReceivedText));
}

// Not reached: the heart badge turns grey, the mask covers the picture and the root button stops
// reacting, so the reward cannot be opened.
void GrowthItem::InitGrowthNoUnlock() {
    const engine::MaterialPtr grey = GardenTools::Instance().GetUIGray();
    for (auto* image : {heartBan.get(), heartSpr.get()})
        if (image) image->SetMaterial(grey);
    Show(NodeOf(mask), true);
    if (auto* root = transform ? transform->GetComponent<engine::Button>() : nullptr) root->SetInteractable(false);
}

// Handles both reached states. An unreceived stage keeps its button on and gets the bobbing hand;
// a received one loses both and shows the dress button in place of the gold.
void GrowthItem::InitGrowthUnlock() {
    for (auto* image : {heartBan.get(), heartSpr.get()})
        if (image) image->SetMaterial(nullptr);
    Show(NodeOf(mask), false);
    auto* root = transform ? transform->GetComponent<engine::Button>() : nullptr;
    if (root) root->SetInteractable(true);
    auto& growth = GrowthData::GetInstance();
    const bool received = std::find(growth.GrowthUnlock.begin(), growth.GrowthUnlock.end(), index) != growth.GrowthUnlock.end();
    if (!received) {
        growth.PlayHandAnim(NodeOf(hand), kHandY, index);
        return;
    }
    growth.StopHandAnim(NodeOf(hand), index);
    if (root) root->SetInteractable(false);
    Show(NodeOf(revice), true);
    Show(NodeOf(goldBan), false);
}

// Each step of num adds half a second of delay, so neighbouring bars fill one after another: 0, 1
// and 2 start at 0, 0.5 and 1 s.
void GrowthItem::InitSlider(int num, int endflag) {
    const int hearts = CurrencyData::GetInstance().heartNum;
    auto* slider = heartSlider.get();
    // Hearts below the start of this stretch leave nothing to fill, so the bar is emptied without
    // a tween.
    if (hearts < minNum) {
        if (slider) slider->SetValueWithoutNotify(0);
        InitGrowthNoUnlock();
        return;
    }
    const float x = static_cast<float>(hearts - minNum) / static_cast<float>(maxNum - minNum);
    if (slider) {
        // On a stretch from 10 to 30, 20 hearts give x = 0.5 and a 0.25 s fill to the middle. 50
        // hearts give x = 2, so the target is capped at 1 and the time at 0.5 s.
        tween::DOValue(slider, std::min(x, 1.f), x > 1 ? 0.5f : x * 0.5f)
            ->SetDelay(static_cast<float>(num) * 0.5f)
            ->OnComplete([this, hearts] {
                if (hearts < maxNum) {
                    InitGrowthNoUnlock();
                    return;
                }
                for (auto* image : {heartBan.get(), heartSpr.get()})
                    if (image) image->SetMaterial(nullptr);
                PlayUnlockAni();
            });
    }
    // Runs when the tween is set up, not when it ends. When GrowthPanel passes the last reached
    // stage as endflag, just that item records the new total.
    if (endflag == index) CurrencyData::GetInstance().GrowthOldHeart(hearts);
}

void GrowthItem::PlayUnlockAni() {
    engine::Node* shine = NodeOf(light);
    Show(shine, true);
    // The stage becomes touchable only after the cover has drained in 0.6 s, or at once when there
    // is no cover. The light's 1.15 s sweep runs alongside and holds nothing up.
    if (auto* cover = mask.get())
        tween::DOFillAmount(cover, 0, 0.6f)->OnComplete([this] { InitGrowthUnlock(); });
    else InitGrowthUnlock();
    if (shine) tween::DOLocalMoveX(shine, 600, 1.15f);
}

void GrowthItem::OnRewardCallBack() {
    TZ::PanelController::Instance().Open("GrowthRewardPanel", {SuitRewardType::Growth, data});
}

void GrowthItem::RewardHandle(int ID) {
    // The event goes to each listening item, so the id picks out the stage that was claimed.
    if (ID != index) return;
    GrowthData::GetInstance().StopHandAnim(NodeOf(hand), index);
    GuideData& guide = GuideData::GetInstance();
    // Saved before the BackMain broadcast below, because GrowthPanel answers that one by asking
    // the guide about RewardSuit before showing its hint hand.
    guide.SaveGuideType(GuideType::RewardSuit);
    if (!guide.GetShowGuide(GuideType::ClickActionBtn)) TZ::EventCenter::Broadcast(EventType::ContinueGuide, GuideType::ClickActionBtn);
    if (auto* root = transform ? transform->GetComponent<engine::Button>() : nullptr) root->SetInteractable(false);
    Show(NodeOf(revice), true);
    Show(NodeOf(goldBan), false);
    TZ::EventCenter::Broadcast(EventType::ContinueGuide, GuideType::BackMain);
}

void GrowthItem::OnDressCallBack() {
    // The row is copied: closing the road destroys this item.
    std::function<void()> dressUp = [row = data] {
        WorksData::GetInstance().SaveAvatarDressData(row);
        auto& panels = TZ::PanelController::Instance();
        panels.Close("GrowthPanel");
        panels.Open("DressPanel", {OpenDressType::Dress});
        HexloSDKControl::Instance().ShowInsterAd(AdType::activity_fail);
    };
    // Dressing would replace saved work 1, so when there is one the action is handed to the hint
    // pop-up instead of being run here.
    if (WorksData::GetInstance().OrvikDataDic.count(1))
        TZ::PanelController::Instance().Open("HintPanel", {FunctionNameType::Growth, dressUp});
    else
        dressUp();
}

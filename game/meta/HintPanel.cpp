/*
 * Asks for a yes or no and runs the matching exit after the closing animation. OnShow stores the
 * kind of question and sets the text to suit it, and YesCallBack branches on that stored kind. All
 * three buttons go through CloseWith, which lets one answer through.
 */
#include "game/meta/HintPanel.h"

#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Tools.h"
#include "game/contest/PKData.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "game/meta/GuideManager.h"
#include "sdk/facade/HexloSDKControl.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

QUEN_REGISTER_PANEL(HintPanel, "HintPanel");

namespace {
constexpr int kReplaceWorkText = 10117;
}  // namespace

void HintPanel::OnInit() {
    PanelPath = AssetPath::HintPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void HintPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    yesBtn = ViewParts::At<engine::Button>(view, "bg/yesBtn");
    noBtn = ViewParts::At<engine::Button>(view, "bg/noBtn");
    closeBtn = ViewParts::At<engine::Button>(view, "bg/closeBtn");
    text = ViewParts::At<engine::Text>(view, "bg/Text");
    yesText = ViewParts::At<engine::Text>(view, "bg/yesBtn/Text");
    noText = ViewParts::At<engine::Text>(view, "bg/noBtn/Text");
    if (auto* t = yesText.get()) t->SetText(TZ::Tools::GetLanguage(10036));
    if (auto* t = noText.get()) t->SetText(TZ::Tools::GetLanguage(10035));
    if (auto* b = yesBtn.get()) b->onClick.AddListener([this] { YesCallBack(); });
    if (auto* b = noBtn.get()) b->onClick.AddListener([this] { NoCallBack(); });
    if (auto* b = closeBtn.get()) b->onClick.AddListener([this] { CloseCallBack(); });
}

void HintPanel::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    if (!para.empty())
        if (const auto* type = std::any_cast<FunctionNameType>(&para.front())) functionName = *type;
    // The growth kind takes its follow-up action from the second parameter and returns before the
    // ads below. If that parameter is absent or of another type, the action stays empty and "yes"
    // just closes the pop-up.
    if (functionName == FunctionNameType::Growth) {
        if (para.size() > 1)
            if (const auto* then = std::any_cast<std::function<void()>>(&para[1])) onGrowthYes_ = *then;
        if (auto* t = text.get()) t->SetText(TZ::Tools::GetLanguage(kReplaceWorkText));
        return;  // the road's own interstitial follows "yes"
    }
    // PK has its own question; the remaining kinds share the other text.
    if (auto* t = text.get()) t->SetText(TZ::Tools::GetLanguage(functionName == FunctionNameType::PK ? 10034 : 10056));
    HexloSDKControl& sdk = HexloSDKControl::Instance();
    sdk.ShowYsAd(MsgShowType::T1);
    sdk.ShowInsterAd(AdType::back);
}

void HintPanel::Destroy(TZ::PanelBase* panel, const std::string& name) {
    TZ::PanelBase::Destroy(panel, name);
    HexloSDKControl::Instance().CloseYsAd();
}

// Plays the closing animation on the pressed button and hands it the action to run. The panel is
// not closed here, so each action passed in has to close "HintPanel" itself.
void HintPanel::CloseWith(engine::Button* pressed, std::function<void()> then) {
    // One answer per pop-up: a second press during the close does nothing.
    if (answered_) return;
    answered_ = true;
    GardenTools::Instance().NormalPanelCloseAnim(pressed, panelTransform.get(), std::move(then), true);
}

void HintPanel::YesCallBack() {
    // The kind is copied to a local that the lambda captures by value, so the exit code does not
    // read the panel it is about to close.
    const FunctionNameType type = functionName;
    if (type == FunctionNameType::Growth) {
        // The action is copied into the lambda, so it outlives the panel. The pop-up is closed
        // first, and whatever the action opens comes up after it.
        CloseWith(yesBtn.get(), [then = onGrowthYes_] {
            TZ::PanelController::Instance().Close("HintPanel");
            if (then) then();
        });
        return;
    }
    CloseWith(yesBtn.get(), [type] {
        // A contest has its countdown stopped before the player leaves, so it does not run on
        // behind the home screen. Either way the matching tutorial step is reported as done, which
        // has no effect unless that step is the running one.
        if (type == FunctionNameType::PK) {
            PKData::GetInstance().StopPKTimeUp();
            GuideManager::GetInstance().CompleteGuide(GuideConst::PK);
        } else {
            GuideManager::GetInstance().CompleteGuide(GuideConst::DressUp);
        }
        auto& panels = TZ::PanelController::Instance();
        panels.Close("HintPanel");
        // The question and the dressing screen are both closed before home opens, so neither stays
        // on top of it.
        panels.Close("DressPanel");
        panels.Open("Main");
    });
}

void HintPanel::NoCallBack() {
    // Only the pop-up closes; the dressing screen and a running contest are left as they are.
    CloseWith(noBtn.get(), [] { TZ::PanelController::Instance().Close("HintPanel"); });
}

void HintPanel::CloseCallBack() {
    CloseWith(closeBtn.get(), [] { TZ::PanelController::Instance().Close("HintPanel"); });
}

/*
 * Shows the dressed player and a short countdown, then replaces itself with the score panel.
 * Inited fills the view, OnShow starts the countdown and the comment columns, and OnDestroy stops
 * both. The outfit is read from PKData, so it has to be saved there before this panel opens.
 */
#include "game/contest/PKWaitPanel.h"

#include <string>

#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "game/contest/PKCharacters.h"
#include "game/contest/PKData.h"
#include "game/contest/PKViews.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "game/meta/MusicManager.h"
#include "platform/engine/ui/Text.h"

QUEN_REGISTER_PANEL(PKWaitPanel, "PKWaitPanel");

namespace {
constexpr int kTitle = 10042;
constexpr int kHint = 10043;
constexpr int kTicks = 4;
}  // namespace

void PKWaitPanel::OnInit() {
    PanelPath = AssetPath::PKWaitPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::Canvas;
    isLoading = false;
}

void PKWaitPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    playerBodyPanel = view ? view->Find("bg/BodyPanel") : nullptr;
    DialogPanel = view ? view->Find("bg/DialogView/dialogPanel") : nullptr;
    DialogPanel2 = view ? view->Find("bg/DialogView/dialogPanel2") : nullptr;
    timeText = ViewParts::At<engine::Text>(view, "bg/TimeBan/ban/Text");
    titleText = ViewParts::At<engine::Text>(view, "bg/TimeBan/title/Text");
    hintText = ViewParts::At<engine::Text>(view, "bg/TimeBan/TextBan/Text");
    playerSpine = PKCharacters::Dressed(playerBodyPanel.get(), PKData::Instance().PlayBodyData);
    ShowTime();
    PKViews::SetLanguage(hintText.get(), kHint);
    PKViews::SetLanguage(titleText.get(), kTitle);
}

// The fixed "0:0" leaves room for one digit: 3 reads "0:03", while 10 would read "0:010".
void PKWaitPanel::ShowTime() { PKViews::SetText(timeText.get(), "0:0" + std::to_string(time)); }

void PKWaitPanel::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    engine::Ref<PKWaitPanel> self(this);
    // The handle is kept so that OnDestroy can stop the ticks. Both callbacks test the panel
    // first, as it may be gone when they run.
    countdown = GardenTools::Instance().RepeatInterval(
        kTicks, 1,
        [self] {
            if (auto* panel = self.get()) {
                panel->time -= 1;
                panel->ShowTime();
            }
        },
        [self] {
            auto* panel = self.get();
            // Leaving here also keeps a closed wait screen from opening the score panel.
            if (!panel) return;
            panel->Close();
            TZ::PanelController::Instance().Open("PKScorePanel");
        });
    columns.Build(DialogPanel.get(), DialogPanel2.get());
    MusicManager::Instance().PlaySound("pkmatching");
}

void PKWaitPanel::OnDestroy() {
    countdown.Kill();
    columns.Kill();
    TZ::PanelBase::OnDestroy();
}

/*
 * Asks the player whether to start a contest and carries out the answer. Inited hooks both
 * buttons, sets the texts and records that the invitation has been shown; yes runs GoPKhandle, no
 * just closes.
 */
#include "game/contest/GuidePKPanel.h"

#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/save/SettingsStore.h"
#include "game/contest/PKData.h"
#include "game/contest/PKViews.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "game/dress/GameData.h"
#include "platform/engine/ui/Text.h"

QUEN_REGISTER_PANEL(GuidePKPanel, "GuidePKPanel");

namespace {
constexpr int kTitle = 13005;
constexpr int kNo = 13007;
}  // namespace

void GuidePKPanel::OnInit() {
    PanelPath = AssetPath::GuidePKPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
}

void GuidePKPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    // The button handlers hold a reference they test on each press, not a bare pointer, so a press
    // that arrives after the panel is gone does nothing.
    engine::Ref<GuidePKPanel> self(this);
    PKViews::Hook(view, "Bg/YesBtn", [self] {
        if (auto* panel = self.get()) panel->GoPKhandle();
    });
    PKViews::Hook(view, "Bg/NoBtn", [self] {
        if (auto* panel = self.get()) panel->Close();
    });
    PKViews::SetLanguage(ViewParts::At<engine::Text>(view, "Bg/title/Text"), kTitle);
    PKViews::SetLanguage(ViewParts::At<engine::Text>(view, "Bg/YesBtn/Text"), kTitle);
    if (engine::Node* no = view ? view->Find("Bg/NoBtn") : nullptr)
        PKViews::SetLanguage(no->GetComponentInChildren<engine::Text>(true), kNo);
    // Saved as soon as the panel is built, so it counts as shown whichever answer follows.
    TZ::SettingsStore::Instance().SetBool("GuidePKShowed", true);
}

void GuidePKPanel::GoPKhandle() {
    // After closing itself the method works on singletons only and touches no member.
    Close();
    GameData::Instance().OpenPKNum(1);
    PKData::Instance().StartPKTimeUp();
    auto& panels = TZ::PanelController::Instance();
    panels.Close("Main");
    panels.Open("ThemePanel");
}

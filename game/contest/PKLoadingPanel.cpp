/*
 * Fills in both contestants once while the view is set up, then uses the time on show to start the
 * dressing screen and closes itself by timer. The opponent's name and head are read from PKData in
 * Inited, so they must be chosen before this panel is opened.
 */
#include "game/contest/PKLoadingPanel.h"

#include "framework/panels/OpenDressType.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "game/contest/PKData.h"
#include "game/contest/PKProfile.h"
#include "game/contest/PKViews.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

QUEN_REGISTER_PANEL(PKLoadingPanel, "PKLoadingPanel");

void PKLoadingPanel::OnInit() {
    PanelPath = AssetPath::PKLoadingPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void PKLoadingPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    playerHead = ViewParts::At<engine::Image>(view, "bg/PlayerHeadBan/spr");
    NPCHead = ViewParts::At<engine::Image>(view, "bg/NPCHeadBan/spr");
    playerName = ViewParts::At<engine::Text>(view, "bg/PlayerHeadBan/Text");
    NPCName = ViewParts::At<engine::Text>(view, "bg/NPCHeadBan/Text");
    const PKData& pk = PKData::Instance();
    PKViews::SetText(NPCName.get(), pk.NPCBodyData.RoleName);
    PKViews::SetText(playerName.get(), PKProfile::PlayerName());
    PKViews::ShowHead(NPCHead.get(), pk.NPCHeadID);
    PKViews::ShowHead(playerHead.get(), PKProfile::PlayerHeadID());
}

void PKLoadingPanel::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    TZ::PanelController::Instance().Open("DressPanel", {OpenDressType::PK});
    // The timer's callback holds a reference and looks the panel up when it fires, so a panel that
    // went away earlier is skipped instead of being closed through a dangling pointer.
    engine::Ref<PKLoadingPanel> self(this);
    PKViews::After(panelTransform.get(), kCover, [self] {
        if (auto* panel = self.get()) panel->Close();
    });
}

/*
 * Shows the picture for the scene id passed on opening, and brings up an ad that stays tied to the
 * panel's life: OnShow requests it and OnDestroy closes it. The OK button plays the closing
 * animation first and closes the panel from its callback. The result screen's gift routine waits
 * for that close before it goes on.
 */
#include "game/contest/PKNewScenePanel.h"

#include <any>
#include <string>

#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "game/contest/PKAds.h"
#include "game/contest/PKViews.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

QUEN_REGISTER_PANEL(PKNewScenePanel, "PKNewScenePanel");

namespace {
constexpr int kTip = 14033;
constexpr int kSure = 10078;
}  // namespace

void PKNewScenePanel::OnInit() {
    PanelPath = AssetPath::PKNewScenePanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void PKNewScenePanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    icon = ViewParts::At<engine::Image>(view, "bg/BigIcon");
    Tips = ViewParts::At<engine::Text>(view, "bg/Tips");
    PKViews::SetLanguage(Tips.get(), kTip);
    PKViews::SetLanguage(ViewParts::At<engine::Text>(view, "bg/SureBtn/Text"), kSure);
    engine::Ref<PKNewScenePanel> self(this);
    SureBtn = PKViews::Hook(view, "bg/SureBtn", [self] {
        auto* panel = self.get();
        if (!panel) return;
        GardenTools::Instance().NormalPanelCloseAnim(panel->SureBtn.get(), panel->panelTransform.get(), [self] {
            if (auto* p = self.get()) p->Close();
        }, false);
    });
}

void PKNewScenePanel::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    int sceneId = 0;
    // The pointer form of any_cast gives null for another type instead of throwing, so a missing
    // or non-int first parameter leaves the id at 0 and asks for "scene_bigicon0".
    if (!para.empty())
        if (const int* id = std::any_cast<int>(&para[0])) sceneId = *id;
    PKViews::ShowSingle(icon.get(), "scene_bigicon" + std::to_string(sceneId));
    PKAds::ShowYsAd();
}

void PKNewScenePanel::OnDestroy() {
    TZ::PanelBase::OnDestroy();
    PKAds::CloseYsAd();
}

#include "game/meta/StartPanel.h"

#include "framework/launch/GameLanuch.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "game/dress/AssetPath.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"

QUEN_REGISTER_PANEL(StartPanel, "StartPanel");

void StartPanel::OnInit() {
    PanelPath = AssetPath::StartPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::Canvas;
    isLoading = false;
}

void StartPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    engine::Node* gm = view ? view->Find("GMButton") : nullptr;
    if (!gm) return;
    // The debug entry exists only in builds whose launcher says so.
    TZ::GameLanuch* launcher = TZ::GameLanuch::instance.get();
    gm->SetActive(launcher && launcher->isGM);
    if (auto* button = gm->GetComponent<engine::Button>())
        button->onClick.AddListener([] { TZ::PanelController::Instance().Open("GMPanel"); });
}

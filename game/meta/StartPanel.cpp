#include "game/meta/StartPanel.h"

#include "framework/panels/PanelFactory.h"
#include "game/dress/AssetPath.h"

QUEN_REGISTER_PANEL(StartPanel, "StartPanel");

void StartPanel::OnInit() {
    PanelPath = AssetPath::StartPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::Canvas;
    isLoading = false;
}

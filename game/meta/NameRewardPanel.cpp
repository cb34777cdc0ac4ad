/*
 * Sets up a small panel whose two buttons do the same thing: close it and open the real-name
 * panel. OnInit sets the asset path and display options, and Inited looks up the buttons and
 * attaches the listeners.
 */
#include "game/meta/NameRewardPanel.h"

#include "framework/panels/PanelFactory.h"
#include "framework/utils/Tools.h"
#include "game/dress/AssetPath.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"

QUEN_REGISTER_PANEL(NameRewardPanel, "NameRewardPanel");

void NameRewardPanel::OnInit() {
    PanelPath = AssetPath::NameRewardPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void NameRewardPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    engine::Ref<NameRewardPanel> self(this);
    auto bind = [&](engine::Ref<engine::Button>& field, const char* path) {
        engine::Node* n = view ? view->Find(path) : nullptr;
        field = engine::Ref<engine::Button>(n ? n->GetComponent<engine::Button>() : nullptr);
        if (auto* b = field.get())
            b->onClick.AddListener([self] {
                // The listener holds a Ref and checks it before closing; the real-name panel opens
                // even if this one is gone.
                if (NameRewardPanel* p = self.get()) p->Close();
                TZ::Tools::OpenRealNamePanel();
            });
    };
    bind(buyBtn, "bg/downBan/VideoBtn");
    bind(closeBtn, "bg/closeBtn");
}

/*
 * Builds the shop window's view and switches it between its two tabs. Inited finds the widgets,
 * loads the tab prefabs, wires the buttons and then calls InitUI, which instantiates the tabs and
 * opens the daily one. From then on both tab buttons go through ShowTab, which only toggles and
 * recolours what is already there, so a switch rebuilds nothing. A widget or prefab that is
 * missing is skipped, and the rest still works.
 */
#include "game/meta/ShopPanel.h"

#include "framework/assets/LoaderManager.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Tools.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "game/meta/DailyPanel.h"
#include "game/meta/PayPanel.h"
#include "platform/engine/Node.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

QUEN_REGISTER_PANEL(ShopPanel, "ShopPanel");

// Constructor and destructor are defined here, where DailyPanel and PayPanel are complete types;
// the unique_ptr members need that to delete them.
ShopPanel::ShopPanel() = default;
ShopPanel::~ShopPanel() = default;

void ShopPanel::OnInit() {
    PanelPath = AssetPath::ShopPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void ShopPanel::Inited() {
    TZ::PanelBase::Inited();
    using ViewParts::At;
    engine::Node* view = panelTransform.get();
    bg = At(view, "bg");
    // Without a loader both templates stay null, and InitUI then creates no tab content.
    if (TZ::ILoader* loader = TZ::LoaderManager::Instance().loader()) {
        dailyItem = loader->LoadPrefab(AssetPath::DailyPanel);
        payItem = loader->LoadPrefab(AssetPath::PayPanel);
    }
    dailyCheck = At(view, "bg/Top/checkPanel/daily");
    payCheck = At(view, "bg/Top/checkPanel/pay");
    dailyBtn = At<engine::Button>(view, "bg/Top/bgPanel/dailyBtn");
    payBtn = At<engine::Button>(view, "bg/Top/bgPanel/payBtn");
    closeBtn = At<engine::Button>(view, "bg/Top/closeBtn");
    dailyText = At<engine::Text>(view, "bg/Top/TextPanel/dailyText");
    payText = At<engine::Text>(view, "bg/Top/TextPanel/payText");
    titleText = At<engine::Text>(view, "bg/Top/title/Text");
    if (auto* t = dailyText.get()) t->SetText(TZ::Tools::GetLanguage(10030));
    if (auto* t = payText.get()) t->SetText(TZ::Tools::GetLanguage(10031));
    if (auto* t = titleText.get()) t->SetText(TZ::Tools::GetLanguage(10002));
    // The listeners hold a Ref and look the panel up on each click, so a click that finds it gone
    // does nothing.
    engine::Ref<ShopPanel> self(this);
    auto wire = [&](const engine::Ref<engine::Button>& button, void (ShopPanel::*handler)()) {
        if (auto* b = button.get())
            b->onClick.AddListener([self, handler] {
                if (ShopPanel* p = self.get()) (p->*handler)();
            });
    };
    wire(dailyBtn, &ShopPanel::OpenDailyPanel);
    wire(payBtn, &ShopPanel::OpenPayPanel);
    wire(closeBtn, &ShopPanel::CloseBtnCallBack);
    InitUI();
}

// Must run after the lookups in Inited, because ShowTab reads those references. Without bg it
// returns early, before a tab is chosen.
void ShopPanel::InitUI() {
    engine::Node* parent = bg.get();
    if (!parent) return;
    if (dailyItem) {
        dailyView_ = engine::Instantiate(*dailyItem, parent, AssetPath::DailyPanel);
        dailyView_->SetName("DailyPanel");
        dailyPanel = std::make_unique<DailyPanel>(dailyView_.get());
    }
    if (payItem) {
        payView_ = engine::Instantiate(*payItem, parent, AssetPath::PayPanel);
        payView_->SetName("PayPanel");
        payPanel = std::make_unique<PayPanel>(payView_.get());
    }
    OpenDailyPanel();
}

void ShopPanel::ShowTab(bool daily) {
    static constexpr engine::Color kChosen{1, 1, 1, 1};
    // The grey is 136 / 255 in each colour channel, at full opacity.
    static constexpr engine::Color kOther{0.53333336f, 0.53333336f, 0.53333336f, 1};
    auto show = [](const engine::Ref<engine::Node>& n, bool on) {
        if (auto* node = n.get()) node->SetActive(on);
    };
    show(dailyView_, daily);
    show(payView_, !daily);
    show(dailyCheck, daily);
    show(payCheck, !daily);
    // The chosen tab's button is hidden while its check mark shows, so only the other tab can be
    // tapped.
    if (auto* b = dailyBtn.get()) b->node()->SetActive(!daily);
    if (auto* b = payBtn.get()) b->node()->SetActive(daily);
    if (auto* t = dailyText.get()) t->color = daily ? kChosen : kOther;
    if (auto* t = payText.get()) t->color = daily ? kOther : kChosen;
}

void ShopPanel::OpenDailyPanel() { ShowTab(true); }

void ShopPanel::OpenPayPanel() { ShowTab(false); }

void ShopPanel::CloseBtnCallBack() {
    // Closing is handed over as a callback instead of being done here. The lambda captures nothing
    // and finds the panel by its registered name.
    GardenTools::Instance().NormalPanelCloseAnim(closeBtn.get(), panelTransform.get(),
                                                 [] { TZ::PanelController::Instance().Close("ShopPanel"); }, false);
}

void ShopPanel::Destroy(TZ::PanelBase* panel, const std::string& name) {
    // The daily tab gets its Delete before the base teardown starts. The pointer is null when bg
    // or the prefab was missing.
    if (dailyPanel) dailyPanel->Delete();
    TZ::PanelBase::Destroy(panel, name);
}

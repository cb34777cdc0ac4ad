/*
 * Builds the head choice and keeps its large preview in step with the saved head. Inited binds the
 * view's parts, draws the current head and makes one HeadItem per picture; from then on a pick
 * travels through shared data. The chosen HeadItem stores and saves the new headID in MainData,
 * then broadcasts UpdateHeadImage, and this panel redraws from MainData. The listener added in
 * Inited is taken off in Destroy.
 */
#include "game/contest/ChooseHeadPanel.h"

#include "framework/assets/LoaderManager.h"
#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Tools.h"
#include "game/contest/HeadImage.h"
#include "game/contest/MainData.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "game/meta/CurrencyData.h"
#include "platform/engine/Node.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/ToggleGroup.h"

// CloseBtnCallBack closes the panel by this same name, so the two strings must stay equal.
QUEN_REGISTER_PANEL(ChooseHeadPanel, "ChooseHeadPanel");

void ChooseHeadPanel::OnInit() {
    PanelPath = AssetPath::ChooseHeadPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void ChooseHeadPanel::Inited() {
    TZ::PanelBase::Inited();
    if (TZ::ILoader* loader = TZ::LoaderManager::Instance().loader()) headItem = loader->LoadPrefab(AssetPath::HeadItem);
    engine::Node* view = panelTransform.get();
    closeBtn = ViewParts::At<engine::Button>(view, "bg/closeBtn");
    chooseScroll = ViewParts::At<engine::ScrollRect>(view, "bg/ChooseScroll");
    titleText = ViewParts::At<engine::Text>(view, "bg/title/Text");
    headspr = ViewParts::At<engine::Image>(view, "bg/HeadBan/head/spr");
    if (auto* b = closeBtn.get()) b->onClick.AddListener([this] { CloseBtnCallBack(); });
    if (engine::Text* t = titleText.get()) t->SetText(TZ::Tools::GetLanguage(10016));
    UpdateHeadImage();
    InitHeadData();
    // Added last, when headspr is already bound, since the handler draws on it at once.
    TZ::EventCenter::AddListener(EventType::UpdateHeadImage, this, &ChooseHeadPanel::UpdateHeadImage);
}

void ChooseHeadPanel::Destroy(TZ::PanelBase* panel, const std::string& name) {
    // Removed before the base class tears the panel down, so that no later head change calls into
    // a panel that is gone.
    TZ::EventCenter::RemoveListener(EventType::UpdateHeadImage, this, &ChooseHeadPanel::UpdateHeadImage);
    TZ::PanelBase::Destroy(panel, name);
}

void ChooseHeadPanel::UpdateHeadImage() { HeadImage::Show(headspr.get(), MainData::GetInstance().Orvik_MainData.headID); }

// Without the scroll content or the loaded template the list simply stays empty, and the preview
// and close button still work.
void ChooseHeadPanel::InitHeadData() {
    engine::ScrollRect* scroll = chooseScroll.get();
    engine::Node* content = scroll ? scroll->content() : nullptr;
    if (!content || !headItem) return;
    auto* group = content->GetComponent<engine::ToggleGroup>();
    // Heads are numbered from 1 and HeadMax itself is left out: a HeadMax of 10 would give heads 1
    // to 9.
    for (int index = 1; index < CurrencyData::HeadMax; ++index) {
        engine::Node* cell = engine::Instantiate(*headItem, content);
        if (!cell) continue;
        cell->SetName("head_" + std::to_string(index));  // a stable path per head
        items.push_back(std::make_unique<HeadItem>(cell, group, index));
    }
}

void ChooseHeadPanel::CloseBtnCallBack() {
    GardenTools::Instance().NormalPanelCloseAnim(closeBtn.get(), panelTransform.get(),
                                                 [] { TZ::PanelController::Instance().Close("ChooseHeadPanel"); }, true);
}

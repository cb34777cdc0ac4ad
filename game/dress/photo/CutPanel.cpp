/*
 * Lets the player pose the home character and try backgrounds without changing the stored choice.
 * Taps travel as events: a cell broadcasts, and the listeners added in Inited act on MainData's
 * MainRole, on the Main panel or on the marks of the cells. photoBg_ holds the background being
 * tried until Destroy, which asks Main for its own one again.
 */
#include "game/dress/photo/CutPanel.h"

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "game/contest/Main.h"
#include "game/contest/MainData.h"
#include "game/dress/AssetPath.h"
#include "game/dress/photo/ActionItem.h"
#include "game/dress/photo/BgItem.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Animator.h"

QUEN_REGISTER_PANEL(CutPanel, "CutPanel");

namespace {
constexpr int kBgCount = 13;

// Can be null, since either the lookup or the cast may fail; the callers test it.
Main* Home() { return dynamic_cast<Main*>(TZ::PanelController::Instance().Find("Main")); }
}

CutPanel::~CutPanel() = default;

void CutPanel::OnInit() {
    PanelPath = AssetPath::CutPanel;
    isLoading = false;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
}

void CutPanel::Inited() {
    TZ::PanelBase::Inited();
    // FindParts fills the buttons, scrolls and cell templates, so the hooks and cells below need
    // it to have run.
    FindParts(AssetPath::BgItem);
    Hook(closeBtn.get(), [this] { CloseBtnCallBack(); });
    Hook(photoBtn.get(), [this] { PhotoBtnCallBack(); });
    Hook(backBtn.get(), [this] { BackBtnCallBack(); });
    if (engine::Node* body = bodyPanel.get()) GardenTools::Instance().PhoneAdaptation(body, 1, {0, -700}, true);
    MakePoseCells();
    // Makes cells 0 to 12; one that cannot be made is left out without shifting the ids of the
    // rest.
    for (int i = 0; i < kBgCount; ++i)
        if (engine::Node* cell = NewCell(bgItem, bgScroll.get())) bgItems.push_back(std::make_unique<BgItem>(cell, i));
    TZ::EventCenter::AddListener(::EventType::UpdateCutUI, static_cast<PhotoPanelBase*>(this), &PhotoPanelBase::UpdateCutUI);
    // The cells act on the home screen underneath: its character and background.
    TZ::EventCenter::AddListener(::EventType::ChangeSpineAction, this, &CutPanel::ChangeSpineAction);
    TZ::EventCenter::AddListener(::EventType::ChangeMainBg, this, &CutPanel::ChangeMainBg);
    listening_ = true;
}

// The id passed in is the stored background, which counts only until a cell is tapped: with 5
// stored and 2 tapped, photoBg_ is 2 and cell 2 gets the mark.
void CutPanel::SelectBackgrounds(int id) {
    for (auto& item : bgItems) item->OnSelect(photoBg_ < 0 ? id : photoBg_);
}

void CutPanel::ChangeSpineAction(const std::string& actionName) {
    if (SpineItem* role = MainData::GetInstance().MainRole.get()) SpineManager::GetInstance().PlayAnimationOnce(*role, actionName);
}

void CutPanel::ChangeMainBg(int index) {
    photoBg_ = index;
    if (Main* home = Home()) home->ShowBg(index);
}

void CutPanel::CloseBtnCallBack() {
    engine::Node* view = panelTransform.get();
    if (!view) return;
    if (engine::Node* mask = view->Find("Mask")) mask->SetActive(true);
    // The clip's last event (EffectFunction.CloseCutCallBack) closes the panel.
    if (auto* animator = view->GetComponent<engine::Animator>()) animator->Play("CloseCut");
}

void CutPanel::Destroy(TZ::PanelBase* panel, const std::string& name) {
    // However the mode ends, the home screen shows its own background again.
    if (photoBg_ >= 0)
        if (Main* home = Home()) home->ChangeMainBg();
    actionItems.clear();
    bgItems.clear();
    // The flag pairs the removals with the registrations in Inited, even if Destroy runs without
    // Inited or twice. UpdateCutUI is removed through the same PhotoPanelBase pointer it was added
    // with.
    if (listening_) {
        listening_ = false;
        TZ::EventCenter::RemoveListener(::EventType::UpdateCutUI, static_cast<PhotoPanelBase*>(this), &PhotoPanelBase::UpdateCutUI);
        TZ::EventCenter::RemoveListener(::EventType::ChangeSpineAction, this, &CutPanel::ChangeSpineAction);
        TZ::EventCenter::RemoveListener(::EventType::ChangeMainBg, this, &CutPanel::ChangeMainBg);
    }
    TZ::PanelBase::Destroy(panel, name);
}

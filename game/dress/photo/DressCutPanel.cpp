/*
 * Runs the photo screen with a character of its own, dressed from the current slot's saved record.
 * Inited builds the role, the pose cells and the background cells, and after that the cells reach
 * the panel through events: a background tap ends in ChangeMainBg and a pose tap in
 * ChangeSpineAction. The chosen background lives in MainData, not in the panel, so ShowBg and the
 * marks both read it from there. Leaving goes through TryOpenDessEndPanel, directly or by way of
 * the dress-end panel, to CloseBtnCallBack.
 */
#include "game/dress/photo/DressCutPanel.h"

#include <functional>

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "game/contest/MainData.h"
#include "game/contest/PanelLinks.h"
#include "game/dress/AssetPath.h"
#include "game/dress/DressData.h"
#include "game/dress/IdList.h"
#include "game/dress/WorksData.h"
#include "game/dress/photo/ActionItem.h"
#include "game/dress/photo/DressBgItem.h"
#include "game/dress/photo/PhotoCells.h"
#include "game/dress/spine/SpineItem.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Image.h"
#include "sdk/facade/HexloSDKControl.h"

QUEN_REGISTER_PANEL(DressCutPanel, "DressCutPanel");

DressCutPanel::~DressCutPanel() = default;

void DressCutPanel::OnInit() {
    PanelPath = AssetPath::DressCutPanel;
    isLoading = false;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
}

void DressCutPanel::Inited() {
    TZ::PanelBase::Inited();
    FindParts(AssetPath::DressBgItem);
    engine::Node* view = panelTransform.get();
    // Without a view no listener is added and listening_ stays false, so Destroy has none to
    // remove.
    if (!view) return;
    engine::Node* bgNode = view->Find("bg");
    bg = engine::Ref<engine::Image>(bgNode ? bgNode->GetComponent<engine::Image>() : nullptr);
    Hook(photoBtn.get(), [this] { PhotoBtnCallBack(); });
    Hook(closeBtn.get(), [this] { TryOpenDessEndPanel(); });
    Hook(backBtn.get(), [this] { BackBtnCallBack(); });
    if (engine::Node* body = bodyPanel.get()) {
        // The role has to exist before InitMainBody, which dresses it and does nothing when it is
        // null.
        MainRole = SpineItem::Create("10001", body, true, true);
        GardenTools::Instance().PhoneAdaptation(body, 1, {0, -600}, true);
    }
    TZ::EventCenter::AddListener(::EventType::ChangeMainBg, this, &DressCutPanel::ChangeMainBg);
    TZ::EventCenter::AddListener(::EventType::ChangeSpineAction, this, &DressCutPanel::ChangeSpineAction);
    InitMainBody();
    InitItem();
    TZ::EventCenter::AddListener(::EventType::UpdateCutUI, static_cast<PhotoPanelBase*>(this), &PhotoPanelBase::UpdateCutUI);
    listening_ = true;
    ShowBg();
}

void DressCutPanel::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    // Only an SDK that is up can have a banner showing.
    if (HexloSDKControl* sdk = HexloSDKControl::Existing()) sdk->CloseBanner();
}

// Dresses the role from the record of the current slot. With worksID 2 and a record under 2, that
// record is used; a negative worksID or a slot without a record falls back to the default outfit.
void DressCutPanel::InitMainBody() {
    SpineItem* role = MainRole.get();
    if (!role) return;
    auto& main = MainData::GetInstance();
    const int worksID = main.Orvik_MainData.worksID;
    auto& works = WorksData::GetInstance().OrvikDataDic;
    auto saved = works.find(worksID);
    if (worksID < 0 || saved == works.end()) main.InitDefauleBodyData(*role);
    else main.InitDefauleBodyData(saved->second, *role);
}

// Id 0 is put in front of the configured ids, so a "photo_sequence" that parses to 4 and 7 gives
// the cells 0, 4 and 7 in that order. An empty sequence still gives cell 0.
void DressCutPanel::InitItem() {
    MakePoseCells();
    std::vector<int> ids{0};
    for (int id : IdList::ParseInts(DressData::GetInstance().GlobalParam("photo_sequence"))) ids.push_back(id);
    for (int id : ids)
        if (engine::Node* cell = NewCell(bgItem, bgScroll.get())) bgItems.push_back(std::make_unique<DressBgItem>(cell, id));
}

void DressCutPanel::SelectBackgrounds(int id) {
    for (auto& item : bgItems) item->OnSelect(id);
}

void DressCutPanel::ChangeSpineAction(const std::string& actionName) {
    if (SpineItem* role = MainRole.get()) SpineManager::GetInstance().PlayAnimationOnce(*role, actionName);
}

// The id is stored before ShowBg runs, because ShowBg takes no argument and reads it from
// MainData.
void DressCutPanel::ChangeMainBg(int index) {
    MainData::GetInstance().bgID(index);
    ShowBg();
}

// The id in decimal is the bundle name, so 4 loads "4"; if no picture loads, the previous one
// stays.
void DressCutPanel::ShowBg() { SetBundleSprite(bg.get(), std::to_string(MainData::GetInstance().bgID())); }

void DressCutPanel::TryOpenDessEndPanel() {
    // A build without the dress-end screen goes home at once.
    if (HexloSDKControl::Instance().Shms == "1" && PanelLinks::IsBuilt("DressEndPanel")) {
        engine::Ref<DressCutPanel> self(this);
        // The dress-end panel receives this as its parameter and may run it much later, so it
        // holds a Ref and checks that the panel is still there.
        std::function<void()> leave = [self] {
            if (DressCutPanel* panel = self.get()) panel->CloseBtnCallBack();
        };
        TZ::PanelController::Instance().Open("DressEndPanel", {leave});
        return;
    }
    CloseBtnCallBack();
}

// Every way out of the screen that starts at the close button ends here. A missing view or
// animator skips only the visual part; Main is still opened and this panel closed.
void DressCutPanel::CloseBtnCallBack() {
    StopAllRoutines();
    engine::Node* view = panelTransform.get();
    if (engine::Node* mask = view ? view->Find("Mask") : nullptr) mask->SetActive(true);
    if (auto* animator = view ? view->GetComponent<engine::Animator>() : nullptr) animator->Play("CloseCut");
    auto& panels = TZ::PanelController::Instance();
    panels.Open("Main");
    panels.Close(PanelName());
}

// The cells go first, which expires their alive tokens, so a tap or a finished video can no longer
// call into them while the view is torn down.
void DressCutPanel::Destroy(TZ::PanelBase* panel, const std::string& name) {
    actionItems.clear();
    bgItems.clear();
    if (listening_) {
        listening_ = false;
        TZ::EventCenter::RemoveListener(::EventType::ChangeMainBg, this, &DressCutPanel::ChangeMainBg);
        TZ::EventCenter::RemoveListener(::EventType::ChangeSpineAction, this, &DressCutPanel::ChangeSpineAction);
        TZ::EventCenter::RemoveListener(::EventType::UpdateCutUI, static_cast<PhotoPanelBase*>(this), &PhotoPanelBase::UpdateCutUI);
    }
    TZ::PanelBase::Destroy(panel, name);
    if (HexloSDKControl* sdk = HexloSDKControl::Existing()) sdk->ShowBanner();  // not during shutdown
}

/*
 * Presents a received pet and, on OK, its extra reward. OnShow looks the pet up by id, builds its
 * PetItem and fills the texts; OnSure asks PetManager whether the reward is still to be shown,
 * opens RewardPanel for it and closes this panel. Destroy shuts the PetItem down before the base
 * class takes its turn.
 */
#include "game/meta/ReceivePetPanel.h"

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/utils/Tools.h"
#include "game/meta/PetItem.h"
#include "game/meta/PetManager.h"
#include "game/meta/RewardPanel.h"
#include "game/meta/RewardType.h"
#include "game/meta/ViewAt.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

QUEN_REGISTER_PANEL(ReceivePetPanel, "ReceivePetPanel");

void ReceivePetPanel::OnInit() {
    PanelPath = kTemplatePath;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void ReceivePetPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    PetNode = view ? view->Find("bg/PetNode") : nullptr;
    DialogTxt = ViewAt<engine::Text>(view, "bg/DialogTxt");
    GiftTxt = ViewAt<engine::Text>(view, "bg/GiftTxt");
    SureBtn = ViewAt<engine::Button>(view, "bg/SureBtn");
    if (auto* text = ViewAt<engine::Text>(view, "bg/SureBtn/Text")) text->SetText(TZ::Tools::GetLanguage(10078));
    if (SureBtn) {
        // The listener holds a Ref and checks it, so a click that arrives after the panel is gone
        // does nothing.
        engine::Ref<ReceivePetPanel> self(this);
        SureBtn->onClick.AddListener([self] {
            if (ReceivePetPanel* panel = self.get()) panel->OnSure();
        });
    }
}

void ReceivePetPanel::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    const int* id = ParamAt<int>(para, 0);
    // A missing argument becomes id 0. Without a table row the views stay as they are, and OK
    // still closes the panel.
    petId = id ? *id : 0;
    const PetJsonObject* row = PetManager::GetInstance().GetPetData(petId);
    if (!row) {
        engine::LogError("ReceivePetPanel: no pet " + std::to_string(petId));
        return;
    }
    if (engine::Node* node = PetNode.get()) {
        // A repeated show replaces the pet view; the old one gets its OnDestroy call before the
        // pointer to it is overwritten.
        if (petItem) petItem->OnDestroy();
        petItem = PetItem::Create(node, *row, false, false, false);
        node->SetLocalScale({row->Scale, row->Scale, row->Scale});
    }
    if (DialogTxt) DialogTxt->SetText(TZ::Tools::GetLanguage(row->Readme));
    if (GiftTxt) GiftTxt->SetText(TZ::Tools::GetLanguage(row->GiftDes));
}

void ReceivePetPanel::OnSure() {
    auto& pets = PetManager::GetInstance();
    // The reward was paid when the pet was received; it is shown once.
    if (pets.TakeReceiveReward(petId)) {
        const PetManager::Reward reward = pets.GetReward(petId);
        if (reward.type == PetManager::Reward::kDress)
            TZ::PanelController::Instance().Open("RewardPanel", {RewardType::Dress, reward.value});
        else if (reward.type == PetManager::Reward::kGold) {
            // PetManager added this gold without announcing it, so the event goes out now.
            TZ::EventCenter::Broadcast(EventType::UpdateGoldText);
            // kPaid tells RewardPanel that the gold is already credited; without it the amount
            // would be added twice.
            TZ::PanelController::Instance().Open("RewardPanel", {RewardType::Gold, reward.value, RewardPanel::kPaid});
        }
    }
    TZ::PanelController::Instance().Close("ReceivePetPanel");
}

void ReceivePetPanel::Destroy(TZ::PanelBase* panel, const std::string& name) {
    if (petItem) petItem->OnDestroy();
    petItem.reset();
    TZ::PanelBase::Destroy(panel, name);
}

#include "game/meta/ReceivePetPanel.h"

#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/utils/Tools.h"
#include "game/dress/DressData.h"
#include "game/dress/IdList.h"
#include "game/meta/PetItem.h"
#include "game/meta/PetManager.h"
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
        engine::Ref<ReceivePetPanel> self(this);
        SureBtn->onClick.AddListener([self] {
            if (ReceivePetPanel* panel = self.get()) panel->OnSure();
        });
    }
}

void ReceivePetPanel::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    const int* id = ParamAt<int>(para, 0);
    petId = id ? *id : 0;
    const PetJsonObject* row = PetManager::GetInstance().GetPetData(petId);
    if (!row) {
        engine::LogError("ReceivePetPanel: no pet " + std::to_string(petId));
        return;
    }
    if (engine::Node* node = PetNode.get()) {
        if (petItem) petItem->OnDestroy();
        petItem = PetItem::Create(node, *row, false, false, false);
        node->SetLocalScale({row->Scale, row->Scale, row->Scale});
    }
    if (DialogTxt) DialogTxt->SetText(TZ::Tools::GetLanguage(row->Readme));
    if (GiftTxt) GiftTxt->SetText(TZ::Tools::GetLanguage(row->GiftDes));
}

void ReceivePetPanel::OnSure() {
    const PetJsonObject* row = PetManager::GetInstance().GetPetData(petId);
    // A pet received again pays nothing.
    if (row && !row->Reward.empty() && PetManager::GetInstance().TakeReceiveReward(petId)) {
        const std::vector<int> reward = IdList::ParseInts(row->Reward);
        const int type = reward.empty() ? 0 : reward[0];
        const int value = reward.size() > 1 ? reward[1] : 0;
        if (type == 2) {
            DressData::GetInstance().SaveUnlockDressItem(value);
            TZ::PanelController::Instance().Open("RewardPanel", {RewardType::Dress, value});
        } else if (type == 1) {
            TZ::PanelController::Instance().Open("RewardPanel", {RewardType::Gold, value});
        }
    }
    TZ::PanelController::Instance().Close("ReceivePetPanel");
}

void ReceivePetPanel::Destroy(TZ::PanelBase* panel, const std::string& name) {
    if (petItem) petItem->OnDestroy();
    petItem.reset();
    TZ::PanelBase::Destroy(panel, name);
}

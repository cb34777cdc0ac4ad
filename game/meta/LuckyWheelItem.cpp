/*
 * Works out which table row a wheel slot stands for and switches the slot's view to match.
 * InitItem follows conversions until it meets a pet the player lacks, which ShowPet displays, or a
 * row that is not a pet. The manager's draw and the panel's pop-ups read the resulting Data, so
 * both deal in the converted prize.
 */
#include "game/meta/LuckyWheelItem.h"

#include "game/meta/LuckyWheelManager.h"
#include "game/meta/PetManager.h"
#include "game/meta/PetSkeleton.h"
#include "game/meta/ViewAt.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Text.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace {

void ShowChild(engine::Node* root, const char* name, bool on) {
    if (engine::Node* child = root ? root->Find(name) : nullptr) child->SetActive(on);
}

}  // namespace

LuckyWheelItem::LuckyWheelItem(engine::Node* transform, const LuckyWheelJsonObject& data)
    : transform(transform), Index(data.Index), Data(data) {
    InitItem();
}

void LuckyWheelItem::InitItem() {
    const auto& wheel = LuckyWheelManager::GetInstance();
    const auto& pets = PetManager::GetInstance();
    // Conversions may chain through several owned pets; a loop in the table
    // must not hang the wheel.
    for (size_t hops = 0; Data.RewardType == LuckyWheelRewardType::Pet; ++hops) {
        if (!pets.CheckUnlockPet(Data.Rewards)) {
            ShowPet();
            return;
        }
        const LuckyWheelJsonObject* next = wheel.GetData(Data.Conversion);
        // hops counts the conversions already made, so a loop of owned pets stops soon after the
        // table's size is passed. After the break Data is still a pet row, so the Pet, Dress and
        // Gold children all end up hidden.
        if (!next || hops > wheel.Datas.size()) {
            engine::LogError("LuckyWheel: slot " + std::to_string(Data.ID) + " has no conversion for its owned pet");
            break;
        }
        // Replaces the whole row, its Index included, which is why the item keeps its own Index
        // for the angle.
        Data = *next;
    }
    engine::Node* view = transform.get();
    ShowChild(view, "Pet", false);
    ShowChild(view, "Dress", Data.RewardType == LuckyWheelRewardType::Dress);
    ShowChild(view, "Gold", Data.RewardType == LuckyWheelRewardType::Gold);
    if (Data.RewardType == LuckyWheelRewardType::Gold)
        if (auto* text = ViewAt<engine::Text>(view, "Gold/Text")) text->SetText(std::to_string(Data.Rewards));
}

void LuckyWheelItem::ShowPet() {
    engine::Node* view = transform.get();
    ShowChild(view, "Dress", false);
    ShowChild(view, "Gold", false);
    ShowChild(view, "Pet", true);
    const PetJsonObject* row = PetManager::GetInstance().GetPetData(Data.Rewards);
    auto* graphic = ViewAt<skeleton::SkeletonGraphic>(view, "Pet/PetItem/Spine");
    if (!row || !graphic) {
        engine::LogError("LuckyWheel: slot " + std::to_string(Data.ID) + " cannot show pet " + std::to_string(Data.Rewards));
        return;
    }
    if (!PetSkeleton::Attach(*graphic, *row)) return;
    graphic->animationState()->SetAnimation(0, row->Idle, true);
    graphic->node()->SetLocalScale({row->Scale, row->Scale, row->Scale});
}

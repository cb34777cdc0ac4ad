#pragma once
#include <memory>
#include <string>

#include "framework/panels/PanelBase.h"
#include "game/dress/SuitRewardType.h"
#include "game/dress/tables/GrowupJsonObject.h"
#include "platform/engine/Object.h"

class SpineItem;
namespace engine {
class Button;
class Text;
}  // namespace engine

// Shows a suit on the default character and grants it: a growth stage's
// suit and gold (Growth, with the stage row), or the one-off praise suit of
// the global row "praise_and_reward" (Praise). Nothing is granted unless
// Receive is pressed.
class GrowthRewardPanel : public TZ::PanelBase {
public:
    engine::Ref<engine::Node> bodyPanel;
    engine::Ref<engine::Text> heartText, titlegoldText, dressBtnText, GrowCloseBtnText, ReceiveBtnText;
    engine::Ref<engine::Button> dressBtn, closeBtn, ReceiveBtn, GrowCloseBtn;
    // Nullable: the shown character.
    std::shared_ptr<SpineItem> playerSpine;
    int goldNum = 0;
    int goldflag = 1;
    std::string dressStr;
    GrowupJsonObject growData;
    SuitRewardType type = SuitRewardType::Growth;

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void OnDestroy() override;

    void InitDressUI();
    void ReceiveGrowthReward();
    void RewardDressCallBack();
    void CloseBtnCallBack();

private:
    bool received_ = false;
};

#pragma once
#include <deque>
#include <string>

#include "framework/panels/PanelBase.h"
#include "game/meta/RewardType.h"
#include "platform/engine/Resources.h"

namespace engine {
class Animator;
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

// The common reward pop-up: gold, one dress, a dress with gold, a row of
// dresses or the bundle notice; confirming pays the gold. Dresses are
// unlocked by the opener. A request made while a reward is on screen waits
// for it to close, so no reward is lost.
class RewardPanel : public TZ::PanelBase {
public:
    // The open argument after the gold (of a gold kind or GoldAndDress):
    // the gold was paid already, with the claim that opened the pop-up, so
    // confirming only closes. Every screen of the game pays so; without the
    // mark confirming pays the gold.
    static constexpr bool kPaid = true;
    engine::Ref<engine::Node> pkDressBan, dressBg, goldBg, lightObj;
    engine::TemplateData rewardItem;  // nullable: null when the cell template is missing
    engine::Ref<engine::Node> goldBan, payBan, dressBan, dressAndgold;
    engine::Ref<engine::Text> goldText, titleText, yesText, dressGoldText;
    engine::Ref<engine::Image> spr, dressGoldspr, goldspr, add;
    engine::Ref<engine::Button> yesBtn;
    int goldNum = 0;
    int heartNum = 0;
    int dressID = 0;
    std::string dressStr;
    RewardType type = RewardType::Gold;
    bool paid = false;
    engine::Ref<engine::Animator> lightAni;

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void CloseAnimation() override;
    void InitUI();
    void OnRewardCallBack();
    void RewardGold();
    void CloseHandle();

    // The sprite of "PublicUI" that pictures an amount of gold.
    static const char* GoldSpriteName(int gold);

private:
    void Grant();
    void ShowDressRow(const std::vector<int>& ids);
    void ClearDressRow();
    bool shown_ = false;  // a reward is on screen, not yet confirmed
    bool granted_ = false;
    std::deque<TZ::PanelParams> waiting_;
};

#pragma once
#include "game/dress/tables/GrowupJsonObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
class Image;
class Node;
class Slider;
class Text;
}  // namespace engine

// One stage of the growth road over an instance of "Prefabs/Main/Item/GrowthItem":
// its hearts, gold and suit, a bar from the previous stage's total to its
// own, and its look: not reached, reached and waiting (a hand bobs; a touch
// opens the reward pop-up) or received (the dress button).
class GrowthItem {
public:
    GrowthItem(engine::Node* transform, int index, const GrowupJsonObject& data);
    ~GrowthItem();
    GrowthItem(const GrowthItem&) = delete;
    GrowthItem& operator=(const GrowthItem&) = delete;

    void InitUI();
    // The bar runs from what the screen showed last to the hearts now,
    // after num × 0.5 s; the stage `endflag` records the hearts shown.
    void InitSlider(int num, int endflag);
    void InitGrowthNoUnlock();
    void InitGrowthUnlock();
    void PlayUnlockAni();
    void OnRewardCallBack();
    void OnDressCallBack();
    void RewardHandle(int ID);
    void CloseHandle();

    engine::Ref<engine::Node> transform;
    engine::Ref<engine::Image> goldBan, heartBan, heartSpr, spr, revice, reviceBan, noGoldBan, noSpr, mask, goldImage,
        nogoldImage, sliderBg, sliderFill, sliderBan, hand, light;
    engine::Ref<engine::Text> goldText, heartText, reviceText, reviceBtnText, noGoldText;
    engine::Ref<engine::Slider> heartSlider;
    engine::Ref<engine::Button> reviceBtn;
    int index = 0;
    int maxNum = 0;
    int minNum = 0;
    GrowupJsonObject data;

private:
    bool listening_ = false;
};

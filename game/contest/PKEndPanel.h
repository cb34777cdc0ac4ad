#pragma once
#include <memory>

#include "framework/panels/PanelBase.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

class PetItem;
class SpineItem;
namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
namespace skeleton {
class SkeletonGraphic;
}

// The last contest screen: win or loss, the contest gold multiplied by the
// zone under a swinging arrow when the player watches a video (or plain
// without), the hearts, the growth and scene-unlock bars with their gift
// pop-ups, then again or home.
class PKEndPanel : public TZ::PanelBase {
public:
    static constexpr float kBarWidth = 504;

    int goldNum = 0;
    int goldflag = 1;
    int addGoldNum = 0;
    tween::TweenPtr RouletteTween;
    std::shared_ptr<SpineItem> playerSpine;
    int SuitRewardId = 0;
    int curSuitProgress = 0;
    int maxSuitProgress = 0;
    int sceneId = 0;
    int curSceneProgress = 0;
    int maxSceneProgress = 0;
    bool suitProgressComplete = false;
    bool sceneProgressComplete = false;
    bool paid = false;  // the gold is taken: the claim buttons do nothing more

    std::shared_ptr<::PetItem> PetItem;  // the pet out, or none
    engine::Ref<engine::Node> winBan;         // "bg/winBan", child "light"
    engine::Ref<engine::Node> loseBan;        // "bg/loseBan"
    engine::Ref<engine::Node> arrow;          // "bg/GoldBan/Roulette/Panel/arrow"
    engine::Ref<engine::Node> TextBan;        // "bg/GoldBan/Roulette/Panel", "Text1" to "Text7"
    engine::Ref<engine::Node> bodyPanel;      // "bg/BodyPanel"
    engine::Ref<engine::Node> petNode;        // "bg/PetNode"
    engine::Ref<engine::Text> goldText;       // "bg/goldbg/Text"
    engine::Ref<engine::Text> heartText;      // "bg/GoldBan/heartbg/Text"
    engine::Ref<engine::Button> goldBtn;      // "bg/GoldBan/goldBtn"
    engine::Ref<engine::Text> goldBtnText;    // "bg/GoldBan/goldBtn/gold/Text"
    engine::Ref<engine::Text> goldflagText;   // "bg/GoldBan/goldBtn/ad/Text"
    engine::Ref<engine::Button> noBtn;        // "bg/GoldBan/noBtn"
    engine::Ref<engine::Text> playerGoldText; // "bg/goldBtn/Text"
    engine::Ref<engine::Node> playerGoldIcon; // "bg/goldBtn/Image"
    engine::Ref<engine::Node> ProgressNode;   // "bg/Progress"
    engine::Ref<engine::Node> SuitNode;       // "bg/Progress/List/Suit"
    engine::Ref<engine::Node> SceneNode;      // "bg/Progress/List/Scene"
    engine::Ref<skeleton::SkeletonGraphic> GiftSpine;  // "bg/Progress/Gift"
    engine::Ref<engine::Text> HeartTxt;       // "bg/Progress/heartBtn/Text"

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void OnDestroy() override;

    void GoldVideoHandle();
    void NoHandle();
    void AgainHandle();
    void ReturnHandle();
    // Rolls the gold display up to the contest gold paid.
    void GoldAnimation();
    // Commits and rolls up contest gold that a reward pop-up queued.
    void RollQueuedGold();
    // The player's gold display shows the gold owned (not during a roll).
    void ShowOwnedGold();

private:
    void ShowResult(bool win);
    void StartRoulette();
    void MultiplierStep();
    void StopRoulette();
    void ClaimPlain();
    void PayMultiplied();
    int PetGoldGift() const;  // the pet's gold at multiplier 1; 0 without a gold pet
    void PayReward();
    void PetGold();
    void PayHearts();
    void SetupSuitProgress();
    void SetupSceneProgress();
    void ShowProgress();
    void AnimateBar(engine::Node* node, int cur, int max, float delay);
    engine::Routine GiftSequence();
    engine::Routine OpenGift();
    bool PlayGiftOpen();
    // The destruction work, once: also run by "again" before the next contest starts.
    void Teardown();
    bool tornDown_ = false;
    bool rolledUp_ = false;
    bool giftOpened_ = false;  // the steps after the first gold roll ran
    bool plainPaid_ = false;   // the first press paid the plain gold and the hearts
    bool rolling_ = false;     // the gold display rolls up to what was paid
    int goldBefore_ = 0;       // gold and hearts owned before the claim: where the rolls start
    int heartsBefore_ = 0;
};

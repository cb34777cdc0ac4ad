#pragma once
#include "game/meta/GuideType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/tween/Sequence.h"

namespace engine {
class Button;
class Node;
class Text;
class Toggle;
}  // namespace engine

// The dressing screen's middle bar ("MiddleFunction"): saved-character
// arrows, the hair-colour toggle, save, reset, random, the contest start
// with its enabled state, the tutorial hands and the offer countdown.
class MiddleFunction : public engine::Component {
public:
    engine::Ref<engine::Toggle> colorToggle;
    engine::Ref<engine::Button> chooseLeft, chooseRight, actionBtn, PKSaveBtn, backBtn, overBtn, resetBtn, randomBtn;
    engine::Ref<engine::Text> pkbtnText, overbtnText, timeText;
    engine::Ref<engine::Node> PKhand, saveHand, colorHand;
    engine::Ref<engine::Node> randomAD, randomPoint;
    engine::Ref<engine::Text> randomText;
    bool isShowDressUI = true;
    tween::SequencePtr handSeq;

    void Awake() override;
    void OnDestroy() override;

    void InitData();
    void UpdateChooseBtn();
    void UpdateDressMiddleFunctionUI();
    void OpenGuide(GuideType type, bool isShow, bool isSave = false);
    void GuideHandAnim(engine::Node* hand, float startPos);
    void StopGuideHandAnim(engine::Node* hand);
    void OpenColorPanel(bool isOn);
    void ChooseLeftRole();
    void ChooseRightRole();
    void SetRoleForMain();
    void SaveDataForPK();
    void PKOverCallBack();
    void BackDressCallBack();
    void ResetBtnCallBack();
    void RandomBtnCallBack();
    void TimeUp();

private:
    void ChooseRole(int step);
    bool pkStarted_ = false;  // the contest starts once per screen
};

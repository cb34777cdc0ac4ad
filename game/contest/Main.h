#pragma once
#include <memory>
#include <string>

#include "framework/panels/PanelBase.h"
#include "game/meta/GuideType.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/tween/Sequence.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Node;
class ScrollRect;
class Text;
}  // namespace engine

class PetEntity;
class PetItem;

// The home screen: the dressed character with its speech bubble, the top
// bar, and the buttons to every feature. Closed when the player leaves for
// dressing, a contest or the growth road, opened again when they come back.
class Main : public TZ::PanelBase {
public:
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Node> GuideClick;
    engine::TemplateData actionItem;
    engine::Ref<engine::Node> growthPoint;
    engine::Ref<engine::Node> dialogBan;
    engine::Ref<engine::Node> dresslight, pklight, growlight;
    engine::Ref<engine::Node> mask;
    engine::Ref<engine::Node> Emoji;
    engine::Ref<engine::Node> actionHand, bodyHand;
    engine::Ref<engine::Node> bodyPanel;
    engine::Ref<engine::Button> dressBtn, pkBtn;
    engine::Ref<engine::Button> actionBtn, signBtn, growBtn;
    engine::Ref<engine::Button> bodyBtn;
    engine::Ref<engine::Button> guideheartBtn;
    engine::Ref<engine::Text> dressText, pkText, actionText, signBtnText, growText;
    engine::Ref<engine::Text> dialogText;
    engine::Ref<engine::ScrollRect> actionScroll;
    engine::Ref<engine::Node> mb;
    bool isOpenAction = false;
    bool isShowActionBan = true;
    tween::SequencePtr LightTween;
    engine::Ref<engine::Node> PetPoint;
    // Nullable: the pet out now, while one is.
    std::shared_ptr<::PetItem> PetItem;
    engine::Ref<engine::Button> LuckyWheelBtn;
    engine::Ref<engine::Button> chatTipBtn;
    engine::Ref<engine::Node> chatTipIphoneRect;
    engine::Ref<engine::CanvasGroup> chatTipCg;
    tween::SequencePtr handSeq;
    std::string enterState = "手机图标";

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void OnShowed() override;
    void Destroy(TZ::PanelBase* panel, const std::string& name) override;
    void Update() override;

    void InitMainBody();
    void InitText();
    void InitMainPoint();
    void InitMainData();
    void OpenMainUI();

    void OpenDressPanel();
    void OpenPKDressPanel();
    void OpenSginPanel();
    void CheckPopSignPanel();
    void OpenActionBan();
    void OpenGrowthPanel();
    void OnLuckyWheelBtnClick();
    void PlayMainAni();
    void OpenMainDialog();
    void OpenDressDialog();
    void OpenCutPanel();
    // The stored background (MainData.bgID).
    void ChangeMainBg();
    // Background `id` without storing it (the home photo mode).
    void ShowBg(int id);

    void OpenGuide(GuideType oldType, GuideType Type, bool isShow, bool isSave = false);
    void GuideHandAnim(engine::Node* hand, float startPos);
    void StopGuideHandAnim(engine::Node* hand);
    void ContinueGuide(GuideType type);
    void CloseGuide();
    void OnChoosePet(const std::shared_ptr<PetEntity>& pet);

    void RewardSuitForIOSCN();
    void PlayGuideAni(engine::Button* btn);
    void ChatTipShow();

private:
    void Bind();
    void WireButtons();
    void AddActionItems();
    void ShowBubbleText(const std::string& text);
    void HideBubble();
    void PlayPanelState(const std::string& state);
    void ShowPet(const PetEntity& pet);
    void RemovePet();
    // Shown only while more than one pet is owned.
    void ShowPetBtn();
};

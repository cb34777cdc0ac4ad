#pragma once
#include <cstdint>
#include <vector>

#include "framework/panels/PanelBase.h"
#include "game/meta/LuckyWheelItem.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

// The lucky wheel's screen: eight slots, a ticket spin and a video spin
// with its countdown, the 5 s spin and the prize pop-ups. Opened over the
// home screen; closing it completes the wheel's tutorial step.
class LuckyWheelPanel : public TZ::PanelBase {
public:
    static constexpr float kSpinSeconds = 5;
    static constexpr float kSlotDegrees = 45;
    static constexpr float kSpinBaseDegrees = 2115;  // five turns and 315 degrees

    // Nullable each: the views under "bg" (TicketNum under the root).
    engine::Ref<engine::Node> Wheel, GuideHand, Light, Star1, Star2, adTimes, countDown, bg, tipWindow;
    engine::Ref<engine::Image> Selected;
    engine::Ref<engine::Button> AdBtn, NormalBtn, CloseBtn;
    engine::Ref<engine::Text> AdTime, AdTimes, Tips, TicketNum;
    std::vector<LuckyWheelItem> WheelItems;
    bool Turning = false;
    int64_t resumeTime = 0;  // local ticks when the next video spin is allowed
    // Nullable: the slot being paid while the wheel turns.
    LuckyWheelItem* curReward = nullptr;

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void OnDestroy() override;

    void UpdateText();
    void UpdateAdText();
    void UpdateCoundDown();
    void OnNormalBtnClick();
    void OnAdBtnClick();
    void OnCloseBtnClick();
    void StartLuckyWheel();
    void OnLuckyWheelComplete();

private:
    void ShowCount();
    void OpenGuide();
    void CloseGuide();
    void Decorate();
    engine::Routine CountDownEverySecond();
    engine::RoutineId countDownRoutine_ = 0;
    bool listening_ = false;
    bool closing_ = false;  // the close animation runs
    bool tipShown_ = false;
    void ShowTip(bool show);
};

#pragma once
#include <functional>

#include "framework/panels/PanelBase.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The end of a dressing: pays "DressEnd_Gold", one wheel ticket and the next
// gift of reward pool 1 as soon as it shows, and the progress toward the
// next pet; a video adds a step, and a full bar gives the pet on Receive.
// Opened by the photo screen with the action to run once it is gone.
class DressEndPanel : public TZ::PanelBase {
public:
    // Nullable each: the views under "bg".
    engine::Ref<engine::Text> GoldTxt, TicketTxt, ProgressTxt, GoldNum, AddProgressTxt;
    engine::Ref<engine::Node> Pet, PetReceive, ProgressMask, Reward;
    engine::Ref<engine::Image> LockPet, UnlockPet, DressIcon;
    engine::Ref<engine::Button> ReceiveBtn, AddProgressBtn;
    int dressId = -1;
    int petId = 0;
    int curProgress = 0;
    int maxProgress = 0;
    std::function<void()> closeCallback;

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void OnDestroy() override;

    void InitUnlockPetProgress();
    void UpdateUnlockPetProgress();
    void OnReceiveBtnClick();
    void OnAddProgressBtnClick();
    void AddProgressCallback();

private:
    void SetTopPadding(float padding);
    float maskHeight_ = 0;  // the mask's full height: padding 0
    bool closing_ = false;
};

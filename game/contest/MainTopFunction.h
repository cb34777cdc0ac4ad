#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

// The home screen's top bar: the head picture (opens the profile), the
// settings, the hearts (open the growth road), the gold and the lucky-wheel
// tickets.
class MainTopFunction : public engine::Component {
public:
    engine::Ref<engine::Node> ActionBan;
    engine::Ref<engine::Button> roleBtn, setBtn, heartBtn;
    engine::Ref<engine::Text> heartText, goldText, ticketText;
    engine::Ref<engine::Image> headspr;

    void Awake() override;
    void OnDestroy() override;

    void RoleBtnCallBack();
    void SetBtnCallBack();
    void OpenGrowthPanel();
    void OpenShopPanel();
    void UpdateHeadImage();
    void InitText();
    void UpdateLuckyWheelTickets(int tickets);
};

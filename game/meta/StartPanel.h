#pragma once
#include "framework/panels/PanelBase.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class Button;
class Node;
}  // namespace engine

// The title screen opened at start-up: its pieces fly in, and a tap
// anywhere leads to the home screen.
class StartPanel : public TZ::PanelBase {
public:
    engine::Ref<engine::Button> bg;
    engine::Ref<engine::Node> role, title, logo1, logo2;
    engine::Ref<engine::Animator> click;

    void OnInit() override;
    void Inited() override;
    void InitUI();
    void OpenMainCallBack();

private:
    void InitGMButton();
    bool opened_ = false;
};

#pragma once
#include "framework/panels/PanelBase.h"

namespace engine {
class Button;
}

// A small notice with two buttons that close it. No screen opens it.
class NameRewardPanel : public TZ::PanelBase {
public:
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Button> closeBtn;

    void OnInit() override;
    void Inited() override;
};

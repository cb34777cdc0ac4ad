#pragma once
#include "framework/panels/PanelBase.h"

// The title screen opened at start-up. For now only its place: the
// template, layer and cache type; the start-screen work fills it.
class StartPanel : public TZ::PanelBase {
public:
    void OnInit() override;
};

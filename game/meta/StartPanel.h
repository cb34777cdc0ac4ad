#pragma once
#include "framework/panels/PanelBase.h"

// The title screen opened at start-up. For now its place (template, layer,
// cache type) and the debug entry; the start-screen work fills the rest.
class StartPanel : public TZ::PanelBase {
public:
    void OnInit() override;
    void Inited() override;
};

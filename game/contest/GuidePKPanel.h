#pragma once
#include "framework/panels/PanelBase.h"

// A yes/no invitation to a contest; yes leaves the home screen for the
// theme choice the way the home screen's contest button does.
class GuidePKPanel : public TZ::PanelBase {
public:
    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override { TZ::PanelBase::OnShow(para); }
    void GoPKhandle();
};

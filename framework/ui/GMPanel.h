#pragma once
#include "framework/panels/PanelBase.h"

// The developer's cheat panel, opened from the start screen only when the
// launcher's isGM is set. Its buttons act through GMActions.
class GMPanel : public TZ::PanelBase {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GMPanel";
    static constexpr int kCurrencyStep = 99999;
    static constexpr int kTicketStep = 999;

    void OnInit() override;
    void Inited() override;

    void GoldAdd();
    void GoldSub();
    void LeafAdd();
    void LeafSub();
    void SetABTestToA() {}
    void SetABTestToB() {}
    void SpinePause();
    void TicketAdd();
    void CleanSwitch();
    void RefreshDressClean();

private:
    void Bind(const char* path, void (GMPanel::*handler)());
};

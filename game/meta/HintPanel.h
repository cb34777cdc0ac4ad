#pragma once
#include <functional>
#include <string>

#include "framework/panels/PanelBase.h"
#include "game/meta/FunctionNameType.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Asks before the player leaves the dressing screen unfinished; "yes"
// leaves for home, "no" stays. The growth kind asks before the road's suit
// replaces saved work 1; its "yes" runs the action passed after the kind.
class HintPanel : public TZ::PanelBase {
public:
    engine::Ref<engine::Button> yesBtn, noBtn, closeBtn;
    engine::Ref<engine::Text> text, yesText, noText;
    FunctionNameType functionName = FunctionNameType::Dress;
    int roleID = 0;

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void Destroy(TZ::PanelBase* panel, const std::string& name) override;

    void YesCallBack();
    void NoCallBack();
    void CloseCallBack();

private:
    void CloseWith(engine::Button* pressed, std::function<void()> then);
    bool answered_ = false;
    std::function<void()> onGrowthYes_;
};

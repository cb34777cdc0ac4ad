#pragma once
#include <string>

#include "framework/panels/PanelBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The special gift (no more interstitials and a set of dresses) with the
// offer's countdown. Only the interstitial gate opens it.
class InterADPanel : public TZ::PanelBase {
public:
    engine::Ref<engine::Button> buyBtn, closeBtn;
    engine::Ref<engine::Text> text, btnText, timeText;

    ~InterADPanel() override;
    void OnInit() override;
    void Inited() override;
    void InitText();
    void TimeUp();
    void PayADCallBack();
    static void PaySuccess(const std::string& payID);
    void CloseBtnCallBack();
    void Destroy(TZ::PanelBase* panel, const std::string& name) override;

    // The gift's price label for a country code.
    static std::string PriceFor(const std::string& country);

private:
    bool listening_ = false;
};

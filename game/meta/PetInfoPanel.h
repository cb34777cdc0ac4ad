#pragma once
#include "framework/panels/PanelBase.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace skeleton {
class SkeletonGraphic;
}

// The card of a newly received pet (opened with its id, once owned): name,
// date received, age, introduction and an animated portrait. OK leads to
// ReceivePetPanel.
class PetInfoPanel : public TZ::PanelBase {
public:
    int petId = 0;

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void Destroy(TZ::PanelBase* panel, const std::string& name) override;

    // Nullable each: the views under "bg".
    engine::Ref<engine::Text> NameTxt;
    engine::Ref<engine::Text> DateTxt;
    engine::Ref<engine::Text> AgeTxt;
    engine::Ref<engine::Text> IntroductionTxt;
    engine::Ref<engine::Button> SureBtn;
    engine::Ref<skeleton::SkeletonGraphic> spine;

private:
    void OnSure();
};

#pragma once
#include "framework/panels/PanelBase.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// Announces a special contest scene just unlocked by the result screen:
// its large picture, a tip and OK. Opened with the scene id.
class PKNewScenePanel : public TZ::PanelBase {
public:
    engine::Ref<engine::Image> icon;      // "bg/BigIcon"
    engine::Ref<engine::Text> Tips;       // "bg/Tips"
    engine::Ref<engine::Button> SureBtn;  // "bg/SureBtn"

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void OnDestroy() override;
};

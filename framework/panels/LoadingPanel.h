#pragma once
#include "framework/panels/PanelBase.h"
#include "platform/engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TZ {

// Covers the screen while a heavy panel opens behind it: the background
// slides in and out, a random illustration and a random tip fade in and out.
// The controller closes it 3 s after opening it, when its tweens have ended.
class LoadingPanel : public PanelBase {
public:
    // Nullable: null until Inited, or when the template lacks the child.
    engine::Ref<engine::Text> text;    // child "Text"
    engine::Ref<engine::Image> image;  // child "bg"
    engine::Ref<engine::Image> spr;    // child "spr"

    void OnInit() override;
    void Inited() override;
    void OnShowed() override {}
    void OnClosing() override {}

private:
    void PlayTweens();
};

}  // namespace TZ

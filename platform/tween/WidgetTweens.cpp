#include "platform/tween/WidgetTweens.h"

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/TextTween.h"
#include "platform/tween/Tweener.h"

namespace tween {

TweenPtr DOColor(engine::Graphic* g, engine::Color to, float duration) {
    return To<engine::Color>([g] { return g->color; }, [g](const engine::Color& c) { g->color = c; }, to, duration, g);
}

TweenPtr DOFade(engine::Graphic* g, float toAlpha, float duration) {
    return To<float>([g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, toAlpha, duration, g);
}

TweenPtr DOFade(engine::CanvasGroup* group, float toAlpha, float duration) {
    return To<float>([group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, toAlpha,
                     duration, group);
}

TweenPtr DOFillAmount(engine::Image* image, float to, float duration) {
    return To<float>([image] { return image->fillAmount(); }, [image](const float& v) { image->SetFillAmount(v); }, to,
                     duration, image);
}

TweenPtr DOValue(engine::Slider* slider, float to, float duration) {
    return To<float>([slider] { return slider->value(); }, [slider](const float& v) { slider->SetValue(v); }, to,
                     duration, slider);
}

TweenPtr DOText(engine::Text* text, std::string to, float duration, bool richText) {
    return DOTextTo([text] { return text->text(); }, [text](const std::string& s) { text->SetText(s); }, std::move(to),
                    duration, richText, text);
}

}  // namespace tween

/*
 * Builds color and alpha tweens on tween::To, each from a getter, a setter, an end value and a
 * duration, with the widget as the last argument. Once the widget is gone, the getter returns a
 * default and the setter does nothing.
 */
#include "framework/panels/ViewTweens.h"

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/Tweener.h"

namespace TZ {

// The getters and setters hold weak handles: a tween never touches a dead widget.
tween::TweenPtr DOColor(engine::Graphic* graphic, engine::Color to, float duration) {
    engine::Ref<engine::Graphic> g(graphic);
    return tween::To<engine::Color>([g] { return g ? g->color : engine::Color(); },
                                    [g](const engine::Color& c) { if (g) g->color = c; }, to, duration, graphic);
}

// Touches only the alpha channel and leaves red, green and blue as they are.
tween::TweenPtr DOFade(engine::Graphic* graphic, float to, float duration) {
    engine::Ref<engine::Graphic> g(graphic);
    return tween::To<float>([g] { return g ? g->color.a : 0.f; }, [g](const float& a) { if (g) g->color.a = a; }, to,
                            duration, graphic);
}

// Changes the group's own alpha, not the colors of the graphics in it.
tween::TweenPtr DOFade(engine::CanvasGroup* group, float to, float duration) {
    engine::Ref<engine::CanvasGroup> cg(group);
    return tween::To<float>([cg] { return cg ? cg->alpha : 0.f; }, [cg](const float& a) { if (cg) cg->alpha = a; }, to,
                            duration, group);
}

}  // namespace TZ

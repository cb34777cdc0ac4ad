#pragma once
#include <string>

#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace engine {
class Graphic;
class Image;
class Text;
class CanvasGroup;
class Slider;
}  // namespace engine

// Shortcuts on UI widgets; each tween is tied to the widget component.
namespace tween {

TweenPtr DOColor(engine::Graphic* graphic, engine::Color to, float duration);  // images and texts
TweenPtr DOFade(engine::Graphic* graphic, float toAlpha, float duration);
TweenPtr DOFade(engine::CanvasGroup* group, float toAlpha, float duration);
TweenPtr DOFillAmount(engine::Image* image, float to, float duration);
// Sets the value through the slider, so its value-changed event fires.
TweenPtr DOValue(engine::Slider* slider, float to, float duration);
// Types the text on, or steps it from what it shows to `to` (see TextAt).
TweenPtr DOText(engine::Text* text, std::string to, float duration, bool richText = true);

}  // namespace tween

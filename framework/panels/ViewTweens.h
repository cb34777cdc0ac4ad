#pragma once
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

// Colour and alpha tweens of widgets, each tied to the widget.
namespace TZ {

tween::TweenPtr DOColor(engine::Graphic* graphic, engine::Color to, float duration);
tween::TweenPtr DOFade(engine::Graphic* graphic, float to, float duration);
tween::TweenPtr DOFade(engine::CanvasGroup* group, float to, float duration);

}  // namespace TZ

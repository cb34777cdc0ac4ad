#pragma once
// Everything a screen needs to animate: include this one header.
#include "platform/tween/DOVirtual.h"
#include "platform/tween/Ease.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TextTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/WidgetTweens.h"

#pragma once
#include <functional>
#include <string>

#include "platform/tween/Tween.h"

namespace engine {
class Object;
}

namespace tween {

// The text shown at `progress` (0..1) of a change from `start` to `end`: the
// first part of `end` followed by what is left of `start` past it, counted in
// characters (UTF-8). From an empty text this types `end` on; from "100" to
// "250" it steps digit by digit. With `richText`, a tag "<...>" is copied
// whole with the character after it and never counted.
std::string TextAt(const std::string& start, const std::string& end, float progress, bool richText);

// Tweens a text through a getter and a setter; `target` (nullable) ties it.
TweenPtr DOTextTo(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                  std::string end, float duration, bool richText = true, engine::Object* target = nullptr);

}  // namespace tween

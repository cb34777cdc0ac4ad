#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Node.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// What the contest screens share to fill their views: buttons, language
// texts, heads and scene pictures.
namespace PKViews {

// The button at `path` runs `onClick`; nullable result: the button.
engine::Button* Hook(engine::Node* root, std::string_view path, std::function<void()> onClick);
void SetText(engine::Text* text, const std::string& value);
void SetLanguage(engine::Text* text, int languageId);
// Language row `languageId` with "{0}" replaced by `value`.
std::string Format(int languageId, const std::string& value);
// "head_<id>" (or "head_empty" for 0) of the contest pictures.
void ShowHead(engine::Image* image, int headID);
// A picture that is its own bundle ("scenesmall3", "scene_bigicon5").
void ShowSingle(engine::Image* image, const std::string& assetName);
// Grey and untouchable, or back to normal.
void SetGrey(engine::Button* button, bool grey);
// A dummy tween on `node` that runs `done` after `seconds` and dies with it.
void After(engine::Node* node, float seconds, std::function<void()> done);

}  // namespace PKViews

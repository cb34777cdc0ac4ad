#pragma once
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Node.h"

namespace engine {
class Graphic;
class Image;
}  // namespace engine

// Small steps every dressing view repeats.
namespace DressViewTools {

// Nullable: the component T of the child at `path` of `root`.
template <class T>
T* At(const engine::Node* root, const char* path) {
    engine::Node* n = root ? root->Find(path) : nullptr;
    return n ? n->GetComponent<T>() : nullptr;
}

// Sprite `name` of picture group `group` on `image`, natively sized when
// asked. A missing picture leaves the image as it was and answers false.
bool SetGroupSprite(engine::Image* image, const std::string& group, const std::string& name, bool nativeSize = false);
void Show(engine::Graphic* graphic, bool show);
void Show(engine::Node* node, bool show);
// "#" + a colour text of six hex digits; white when it is not one.
engine::Color HexColor(const std::string& hex);
// Colour texts compare without regard to letter case.
bool SameColor(const std::string& a, const std::string& b);
// The language text `id`, or its number when the language lacks it.
std::string LangText(int id);

}  // namespace DressViewTools

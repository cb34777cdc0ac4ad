#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Node;
}  // namespace engine

// What the photo screens' cells share.

// Puts picture `name` of asset group `group` on `image`; a missing picture
// leaves the image as it was.
void SetGroupSprite(engine::Image* image, const std::string& group, const std::string& name);
// Puts the picture of the single-asset bundle `name` on `image`.
void SetBundleSprite(engine::Image* image, const std::string& name);
// Nullable: the image of the child at `path`.
engine::Image* ImageAt(engine::Node* view, const char* path);
// Runs `fn` on a touch of the cell's own button while `alive` lasts (the
// cell object may go before its view).
void OnCellClick(engine::Node* view, const std::shared_ptr<bool>& alive, std::function<void()> fn);

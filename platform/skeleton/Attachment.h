#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"

namespace skeleton {

// A region attachment: one picture (a sprite on an atlas page) placed in its
// bone's space. Shared and immutable once built; a slot of any skeleton may
// show it, and it lives as long as anything holds it.
struct Attachment {
    std::string name;
    std::string picture;
    engine::SpritePtr sprite;  // nullable: a missing picture draws nothing
    float x = 0, y = 0;        // centre in bone space
    float rotation = 0;        // degrees
    float width = 0, height = 0;
    engine::Color color;

    // Bottom-left, top-left, top-right, bottom-right in bone space, and the
    // matching texture coordinates (v from the top); set by Build().
    std::array<engine::Vec2, 4> corners{};
    std::array<engine::Vec2, 4> uvs{};
    void Build();
};

using AttachmentPtr = std::shared_ptr<const Attachment>;

}  // namespace skeleton

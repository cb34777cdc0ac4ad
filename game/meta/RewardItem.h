#pragma once
#include "platform/engine/Object.h"
#include "platform/engine/Texture.h"

namespace engine {
class Node;
}

// One dress cell of the reward pop-up's row.
class RewardItem {
public:
    RewardItem(engine::Node* transform, int dressID);

    // The dress's cell picture: sprite "<id>" of its category's group.
    // Nullable: null when the group or the picture is missing.
    static engine::SpritePtr Thumbnail(int dressID);

private:
    engine::Ref<engine::Node> transform_;
};

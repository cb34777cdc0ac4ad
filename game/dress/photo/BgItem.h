#pragma once
#include <memory>

#include "platform/engine/Object.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

// A background cell of the home photo mode. A background the photo screen
// still sells for a video shows its badge here and cannot be chosen.
class BgItem {
public:
    engine::Ref<engine::Node> transform;
    engine::Ref<engine::Image> spr;
    engine::Ref<engine::Image> check;
    engine::Ref<engine::Node> Video;
    int index = 0;

    BgItem(engine::Node* transform, int index);
    BgItem(const BgItem&) = delete;
    BgItem& operator=(const BgItem&) = delete;

    void OnClickCallBack();
    void OnSelect(int id);

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

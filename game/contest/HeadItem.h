#pragma once
#include "platform/engine/Object.h"

namespace engine {
class Image;
class Node;
class Toggle;
class ToggleGroup;
}  // namespace engine

// One head picture in the head choice: a toggle of the choice's group.
class HeadItem {
public:
    engine::Ref<engine::Node> transform;
    engine::Ref<engine::Image> check, spr;
    int index = 0;

    HeadItem(engine::Node* transform, engine::ToggleGroup* toggleGroup, int index);

    void ChooseHeadCallBack(bool isOn);

private:
    engine::Ref<engine::Toggle> toggle_;
};

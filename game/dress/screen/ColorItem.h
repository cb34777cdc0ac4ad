#pragma once
#include <memory>

#include "game/dress/IDressView.h"
#include "game/dress/tables/ColorJsonObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

// One hair-colour swatch of the colour strip, bound to an instance of
// "Prefabs/Dress/ColorItem"; a touch asks for its colour on the chosen layer.
class ColorItem : public IDressSelect, public std::enable_shared_from_this<ColorItem> {
public:
    engine::Ref<engine::Image> spr;
    engine::Ref<engine::Image> check;
    engine::Ref<engine::Node> transform;
    int index = 0;
    ColorJsonObject data;

    static std::shared_ptr<ColorItem> Create(engine::Node* transform, int index, const ColorJsonObject& data);
    void OnClickCallBack();
    void OnSelect() override;
};

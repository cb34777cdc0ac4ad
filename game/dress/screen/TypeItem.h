#pragma once
#include <memory>

#include "game/dress/IDressView.h"
#include "game/dress/tables/BigEquipType.h"
#include "platform/engine/Object.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

// One category tab of the dressing screen, bound to an instance of
// "Prefabs/Dress/TypeItem"; opens its category, shows its new-items mark
// and stays locked until enough contests are finished.
class TypeItem : public IDressSelect, public std::enable_shared_from_this<TypeItem> {
public:
    engine::Ref<engine::Image> spr, normal, check, newspr, line, lockImg;
    engine::Ref<engine::Node> tip;
    BigEquipType bigEquipType = BigEquipType::Anim;
    engine::Ref<engine::Node> transform;
    engine::Ref<engine::Node> parentGroup;  // above all tabs
    engine::Ref<engine::Node> baseGroup;    // the tab's own
    int UnlockTimes = 0;                    // finished contests that open the tab

    // Registers the tab in DressData.DressTypeDic under `index`.
    static std::shared_ptr<TypeItem> Create(engine::Node* transform, int index, int LockType);

    void OnSelect() override;
    void UpdateNewType();
    void OnClickItem();

private:
    void InitIcon();
    void ClickCallBack();
    void ShowTip();
    bool IsLocked() const;
};

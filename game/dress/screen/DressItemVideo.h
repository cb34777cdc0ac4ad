#pragma once
#include <memory>

#include "platform/engine/Object.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

// The contest-dressing pop-up that unlocks a tried-on item for gold (the
// category's `coinCost`) or for a rewarded advertisement; closing drops the
// try-on. Bound to the screen's one instance of "Prefabs/Dress/VideoBan".
class DressItemVideo : public std::enable_shared_from_this<DressItemVideo> {
public:
    engine::Ref<engine::Node> transform;
    engine::Ref<engine::Button> videoBtn, GoldBtn, closeVideoBtn;
    engine::Ref<engine::Text> buyText, videoText, GoldBtnText;
    int dressID = 0;

    static std::shared_ptr<DressItemVideo> Create(engine::Node* transform);

    void OpenCallBack(int id);
    void VideoCallBack();
    void GoldCallBack();
    void CloseCallBack();
    // Takes out of the worn-outfit model what the item displaces.
    void DelDressData(int dressID);

    // The price of the item's category; 0 for an unknown item.
    static int Cost(int dressID);

private:
    // Unlock, model, hide, refresh, remember as won in this contest dressing.
    void Unlock();
};

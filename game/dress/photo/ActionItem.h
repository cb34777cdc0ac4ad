#pragma once
#include <string>

#include "platform/engine/Object.h"

namespace engine {
class Image;
class Node;
}  // namespace engine
enum class GuideType;

enum class ActionItemType { Main = 0, Photo = 1 };

// One pose or action button over its template instance: on the home screen
// it plays the action on the home character, on the photo screens it marks
// itself and asks the screen to play the pose.
class ActionItem {
public:
    engine::Ref<engine::Node> transform;
    engine::Ref<engine::Image> spr;
    engine::Ref<engine::Node> ad;
    engine::Ref<engine::Node> hand;
    engine::Ref<engine::Node> check;
    std::string actionName;
    ActionItemType type = ActionItemType::Main;

    ActionItem(engine::Node* transform, std::string str, ActionItemType itemType);
    ActionItem(const ActionItem&) = delete;
    ActionItem& operator=(const ActionItem&) = delete;
    ~ActionItem();

    void InitGuide();
    void OpenGuide(GuideType oldType, GuideType Type, bool isShow, bool isSave);
    void OnClickCallBack();
    void ActionCallBack();
    void OnSelect(const std::string& str);

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

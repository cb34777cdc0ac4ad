#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
class InputField;
class Node;
class Text;
}  // namespace engine

// The dressing screen's top bar ("TopFunction"): the character's name
// (normal dressing), the gold (contest dressing), the close button and the
// offer countdown.
class TopFunction : public engine::Component {
public:
    static constexpr size_t kNameLimit = 16;  // UTF-16 units, as the game counts text

    engine::Ref<engine::InputField> nameText;
    engine::Ref<engine::Node> goldBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> goldText, timeText, randomText;

    void Awake() override;
    void OnDestroy() override;

    void UpdateTopFunctionUI(bool isShowTop);
    void InitRoleName();
    void InitData();
    void InputFieldEnd(const std::string& text);
    void CloseBtnCallBack();
    void TimeUp();
    void RandomBtnCallBack();

    // A name as it is saved: control characters out, at most kNameLimit units.
    static std::string CleanName(const std::string& text);
    // "mm:ss" of a number of seconds.
    static std::string Countdown(int seconds);
};

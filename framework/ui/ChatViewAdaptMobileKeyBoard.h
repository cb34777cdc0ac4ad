#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/NodeLink.h"

namespace engine {
class InputField;
class Node;
}  // namespace engine

// Lifts a panel above the soft keyboard while its input field is edited,
// and puts it back at the end of the edit. The desktop host has no soft
// keyboard, so the lift is the fixed one of other platforms.
class ChatViewAdaptMobileKeyBoard : public engine::Component {
public:
    static constexpr float RESOULUTION_HEIGHT = 1280;
    static constexpr engine::Vec2 kOtherPlatformLift{0, 300};

    // Nullable: null until bound.
    engine::Ref<engine::InputField> _inputField;
    engine::Vec2 _adaptPanelOriginPos;

    static ChatViewAdaptMobileKeyBoard* Create(engine::Node* attachRoot, engine::InputField* inputField);

    void Start() override;
    void Update() override;
    void Fields(engine::Fields& f) override;
    // Nullable: the panel to lift, set on the template.
    engine::Node* adaptPanelRt() { return _adaptPanelRt.Get(node()); }
    void SetAdaptPanel(engine::Node* panel) { _adaptPanelRt.Set(panel); }

private:
    void OnEndEdit();
    engine::NodeLink _adaptPanelRt;
};

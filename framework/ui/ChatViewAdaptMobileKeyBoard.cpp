/*
 * Moves the linked panel to a fixed position in each frame where the input field has focus, and
 * back to its recorded position when the field reports the end of the edit. The field must be set
 * before Start, because the listeners are attached only there.
 */
#include "framework/ui/ChatViewAdaptMobileKeyBoard.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/InputField.h"

QUEN_REGISTER_COMPONENT(ChatViewAdaptMobileKeyBoard, "ChatViewAdaptMobileKeyBoard");

ChatViewAdaptMobileKeyBoard* ChatViewAdaptMobileKeyBoard::Create(engine::Node* attachRoot, engine::InputField* inputField) {
    auto* lift = attachRoot->AddComponent<ChatViewAdaptMobileKeyBoard>();
    lift->_inputField = inputField;
    return lift;
}

void ChatViewAdaptMobileKeyBoard::Fields(engine::Fields& f) { _adaptPanelRt.Field(f, "adaptPanelRt", node()); }

void ChatViewAdaptMobileKeyBoard::Start() {
    engine::LogInfo("ChatViewAdaptMobileKeyBoard.start()");
    engine::Ref<ChatViewAdaptMobileKeyBoard> self(this);
    if (auto* field = _inputField.get()) {
        field->onEndEdit.AddListener([self](const std::string&) {
            if (auto* lift = self.get()) lift->OnEndEdit();
        });
        field->onValueChanged.AddListener([](const std::string&) {});
    }
    // Recorded once, so an end of edit undoes moves that other code made to the panel since Start.
    if (engine::Node* panel = adaptPanelRt()) _adaptPanelOriginPos = panel->anchoredPosition();
}

void ChatViewAdaptMobileKeyBoard::Update() {
    auto* field = _inputField.get();
    engine::Node* panel = adaptPanelRt();
    if (!field || !panel || !field->isFocused()) return;
    // An absolute position, not an offset: a panel resting at (0, 100) goes to (0, 300), not (0,
    // 400).
    panel->SetAnchoredPosition(kOtherPlatformLift);
}

void ChatViewAdaptMobileKeyBoard::OnEndEdit() {
    if (engine::Node* panel = adaptPanelRt()) panel->SetAnchoredPosition(_adaptPanelOriginPos);
}

/*
 * Keeps the typed text and focus state of a text entry and mirrors both into a label and a
 * placeholder node. Clicks and selection start an edit, OnUpdateSelected applies the frame's keys
 * while it lasts, and Return, deselection or disabling ends it through DeactivateInputField.
 * Changes of text or focus are followed by UpdateLabel before listeners hear of them.
 */
#include "platform/engine/ui/InputField.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Utf8.h"

namespace engine {

QUEN_REGISTER_COMPONENT(InputField, "InputField");

namespace {
// Key codes as the window loop queues them (SDL's).
constexpr int kKeyBackspace = 8;
constexpr int kKeyReturn = 13;
constexpr int kKeyKeypadEnter = 0x40000058;
}  // namespace

Text* InputField::textComponent() {
    Node* n = textComponent_.Get(node());
    return n ? n->GetComponent<Text>() : nullptr;
}

Node* InputField::placeholder() { return placeholder_.Get(node()); }

// Drops whole characters from the end, so a pair of UTF-16 units is not split: three letters and
// an emoji count 5, and a limit of 4 leaves the three letters.
std::string InputField::Limited(std::string text) const {
    if (characterLimit <= 0) return text;
    while (Utf16Length(text) > static_cast<size_t>(characterLimit)) PopLastCodepoint(text);
    return text;
}

void InputField::SetText(std::string text) {
    text = Limited(std::move(text));
    // Equal text stops here, so a listener that sets the same text again does not loop.
    if (text == text_) return;
    text_ = std::move(text);
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = Limited(std::move(text));
    UpdateLabel();
}

void InputField::ActivateInputField() {
    // A tap may bring both a click and a selection; the second finds the field focused and does
    // nothing.
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Focus is cleared before the event, so a listener that ends the edit again does not fire it
    // twice.
    focused_ = false;
    UpdateLabel();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect(PointerEventData&) { ActivateInputField(); }
void InputField::OnDeselect(PointerEventData&) { DeactivateInputField(); }

void InputField::OnUpdateSelected(PointerEventData&) {
    if (!focused_) return;
    Input& in = Runtime::Current().input();
    std::string next = text_;
    // Backspace acts on the old text before new text is appended, and both reach listeners as one
    // change.
    if (in.GetKeyDown(kKeyBackspace)) PopLastCodepoint(next);
    next += in.textThisFrame();
    if (next != text_) SetText(std::move(next));
    if (in.GetKeyDown(kKeyReturn) || in.GetKeyDown(kKeyKeypadEnter)) {
        // Ending the edit first makes the OnDeselect that clearing the selection may bring a
        // no-op. The selection is checked afterwards because a listener may have moved it.
        DeactivateInputField();
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == node()) es->SetSelectedGameObject(nullptr);
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::UpdateLabel() {
    // The cursor bar exists in the label only and does not enter text_.
    if (Text* t = textComponent()) t->SetText(focused_ ? text_ + "|" : text_);
    if (Node* p = placeholder()) p->SetActive(text_.empty() && !focused_);
}

void InputField::Fields(engine::Fields& f) {
    Selectable::Fields(f);
    f("text", text_);
    f("characterLimit", characterLimit);
    textComponent_.Field(f, "textComponent", node());
    placeholder_.Field(f, "placeholder", node());
}

}  // namespace engine

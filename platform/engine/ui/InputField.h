#pragma once
#include <string>

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace engine {

class Text;

// A one-line text entry. Tapping it takes keyboard focus: typed text is
// added (up to `characterLimit` UTF-16 units, 0 for none), Backspace removes
// the last character, Return or a tap elsewhere ends the edit. The label
// shows the text, the placeholder shows while it is empty.
class InputField : public Selectable, public PointerClickHandler, public UpdateSelectedHandler {
public:
    int characterLimit = 0;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Fires value changed when the text changes (the limit applies).
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Nullable.
    Text* textComponent();
    // Nullable.
    Node* placeholder();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect(PointerEventData& e) override;
    void OnDeselect(PointerEventData& e) override;
    void OnUpdateSelected(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::Fields& f) override;

private:
    std::string Limited(std::string text) const;
    void UpdateLabel();
    std::string text_;
    bool focused_ = false;
    NodeLink textComponent_;
    NodeLink placeholder_;
};

}  // namespace engine

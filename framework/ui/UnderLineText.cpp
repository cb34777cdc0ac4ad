/*
 * Builds an underline by copying the text node into itself and refilling the copy with line
 * characters. Awake picks the character, then Start calls CreateLink for the template's text
 * unless autoLink is off. CreateLink can also be called directly, with a click callback.
 */
#include "framework/ui/UnderLineText.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EnumField.h"
#include "platform/engine/ui/Text.h"

QUEN_REGISTER_COMPONENT(UnderLineText, "UnderLineText");

void UnderLineText::Fields(engine::Fields& f) {
    linkText_.Field(f, "linkText", node());
    engine::EnumField(f, "underLineType", underLineType, std::array{"Bottom", "Center"});
    f("autoLink", autoLink);
}

engine::Text* UnderLineText::linkText() {
    engine::Node* n = linkText_.Get(node());
    return n ? n->GetComponent<engine::Text>() : nullptr;
}

void UnderLineText::SetLinkText(engine::Text* text) { linkText_.Set(text ? text->node() : nullptr); }

void UnderLineText::Awake() { underLineText = underLineType == UnderLineType::Center ? "-" : "_"; }

void UnderLineText::Start() {
    if (autoLink) CreateLink(linkText(), nullptr);
}

// Written as !(charWidth > 0) so that NaN is caught too, before the division. Widths 95 and 10
// give 9.5, rounded to 10; 105 and 10 give 10.5, also 10.
int UnderLineText::CharacterCount(float textWidth, float charWidth) {
    if (!(charWidth > 0)) return 1;
    const int n = static_cast<int>(std::nearbyint(textWidth / charWidth));
    return n < 2 ? 1 : n;
}

void UnderLineText::CreateLink(engine::Text* text, std::function<void()> onClickBtn) {
    if (!text) return;
    engine::Node* owner = text->node();
    engine::Node* line = engine::Instantiate(owner, owner);
    line->SetName("Underline");
    // The copy would underline itself otherwise.
    for (auto* copy : line->GetComponentsInChildren<UnderLineText>(true)) copy->autoLink = false;
    line->SetLocalScale({1, 1, 1});
    // Anchors on opposite corners with a zero size delta keep the line's rectangle equal to the
    // owner's at any size.
    line->SetAnchors({0, 0}, {1, 1});
    line->SetAnchoredPosition({0, 0});
    line->SetSizeDelta({0, 0});
    if (auto* lineText = line->GetComponent<engine::Text>()) {
        // A single character is set first so that its width can be measured; with text 52 wide and
        // a character 10 wide, five are then filled in.
        lineText->SetText(underLineText);
        const int n = CharacterCount(text->preferredWidth(), lineText->preferredWidth());
        std::string filled;
        for (int i = 0; i < n; ++i) filled += underLineText;
        lineText->SetText(filled);
    }
    if (onClickBtn) {
        // An existing button is reused and keeps its other listeners.
        auto* button = owner->GetComponent<engine::Button>();
        if (!button) button = owner->AddComponent<engine::Button>();
        button->onClick.AddListener(std::move(onClickBtn));
    }
}

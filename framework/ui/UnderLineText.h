#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ui/NodeLink.h"

namespace engine {
class Text;
}

enum class UnderLineType { Bottom = 0, Center = 1 };

// Draws a line under (or through) a link text: a copy of the text named
// "Underline" covering it, filled with as many "_" (or "-") as fit its width.
class UnderLineText : public engine::Component {
public:
    UnderLineType underLineType = UnderLineType::Bottom;
    bool autoLink = true;
    std::string underLineText = "_";

    void Awake() override;
    void Start() override;
    void Fields(engine::Fields& f) override;

    // Nullable: the text to underline, set on the template.
    engine::Text* linkText();
    void SetLinkText(engine::Text* text);
    // Nothing without a text. With `onClickBtn`, the text becomes a button.
    void CreateLink(engine::Text* text, std::function<void()> onClickBtn);

    // How many line characters cover `textWidth`: rounded to the nearest
    // (ties to even), at least one; one when a character has no width.
    static int CharacterCount(float textWidth, float charWidth);

private:
    engine::NodeLink linkText_;
};

#pragma once
#include <string>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/LayoutInterfaces.h"
#include "platform/engine/ui/TextLayout.h"

namespace engine {

// A label: UTF-8 text in `fontSize` reference units, aligned in its rect,
// wrapped at its width unless it overflows, with <color> and <size> tags when
// rich text is on. Its preferred width is the widest line unwrapped.
class Text : public Graphic, public LayoutProvider {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    float lineSpacing = 1;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float preferredWidth() const override;
    float preferredHeight() const override;
    void Draw(DrawSink& sink, float alpha) override;
    void Fields(engine::Fields& f) override;

    // The lines as drawn at the current width.
    const TextLayout& layout() const;

    // The font pixel size a run of `exact` pixels is drawn at. While the
    // text's scale changes between drawings (a pop-in, a pulse) sizes snap up
    // to a coarse ladder, so an animation reuses a few run pictures instead of
    // leaving one per frame in the text cache; once the scale holds still the
    // exact size is drawn again.
    static int DrawPixelSize(float exact, bool scaleMoving);

private:
    const TextLayout& LayoutFor(float maxWidth) const;
    float drawnScale_ = -1;  // of the last drawing; -1 before the first
    std::string text_;
    struct Cache {
        std::string text;
        int fontSize = -1;
        bool rich = false;
        float lineSpacing = 0;
        float maxWidth = -2;
        unsigned backend = 0;
        TextLayout layout;
    };
    mutable Cache wrappedCache_, unwrappedCache_;
};

}  // namespace engine

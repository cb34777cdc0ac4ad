#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// A piece of text with one style. A colour or size left empty takes the
// text widget's own.
struct StyledRun {
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;
};

// Splits text at the rich-text tags the widgets understand: <color=#RRGGBB>,
// <color=#RRGGBBAA> or a colour name, <size=N>, their closing tags, and
// <b>/<i> (dropped). Anything else, unclosed tags included, stays as text.
std::vector<StyledRun> ParseRichText(const std::string& text, bool rich);

}  // namespace engine

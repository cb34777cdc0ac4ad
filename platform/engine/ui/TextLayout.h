#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ui/RichText.h"

namespace engine {

class TextBackend;

// Lines of styled runs with their widths, in the text widget's units.
struct TextLayout {
    struct Run {
        std::string text;
        std::optional<Color> color;
        float size = 0;
        float x = 0;  // from the line's start
        float width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0;
        float height = 0;
    };
    std::vector<Line> lines;
    float width = 0;   // widest line
    float height = 0;  // all lines

    // Breaks the runs into lines no wider than `maxWidth` (none when <= 0),
    // where Unicode allows a line break (spaces, between East Asian
    // characters, between Thai words); a word too long for a line is broken
    // between characters. '\n' always breaks.
    static TextLayout Build(const std::vector<StyledRun>& runs, float baseSize, float maxWidth, float lineSpacing,
                            TextBackend& backend);
};

}  // namespace engine

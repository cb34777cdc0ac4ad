#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace render {

// A line of text cut into runs of one writing direction, in the order they
// stand on screen from left to right. A line with Arabic letters reads from
// the right: its runs are reversed, while numbers and Latin words inside it
// keep reading left to right ("القلوب: 100" shows 100 on the left, not 001).
// A line without right-to-left letters is one left-to-right run.
struct DirectionalRun {
    std::string text;
    bool rtl = false;
};

std::vector<DirectionalRun> VisualRuns(std::string_view utf8);

}  // namespace render

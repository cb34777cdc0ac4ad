/*
 * Gives each character a direction, groups equal neighbours into runs and reverses the runs. The
 * kinds are settled in passes: letters and digits, then number signs, then the neutrals left over.
 * Signs must come before neutrals, or "100%" could be split. Characters inside a run keep their
 * input order.
 */
#include "platform/render/BidiRuns.h"

#include "platform/engine/ui/Utf8.h"

namespace render {
namespace {

enum class Kind { Rtl, Ltr, Neutral };

bool IsRtlLetter(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

Kind KindOf(char32_t c) {
    if (IsRtlLetter(c)) return Kind::Rtl;
    if (IsDigit(c) || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return Kind::Ltr;
    return Kind::Neutral;
}

// Signs that belong to the number beside them ("100%", "+5", "-15").
bool IsNumberSign(char32_t c) { return c == U'%' || c == U'+' || c == U'-'; }

}  // namespace

std::vector<DirectionalRun> VisualRuns(std::string_view utf8) {
    const std::vector<char32_t> text = engine::DecodeUtf8(utf8);
    std::vector<Kind> kinds;
    kinds.reserve(text.size());
    bool anyRtl = false;
    for (char32_t c : text) {
        kinds.push_back(KindOf(c));
        anyRtl = anyRtl || kinds.back() == Kind::Rtl;
    }
    // Returns the input bytes as they came; an empty line also gives one empty run.
    if (!anyRtl) return {{std::string(utf8), false}};

    // Signs touching a number join it; other neutrals read left to right
    // only between two left-to-right characters, else with the line.
    for (size_t i = 0; i < text.size(); ++i)
        if (kinds[i] == Kind::Neutral && IsNumberSign(text[i]) &&
            ((i > 0 && IsDigit(text[i - 1])) || (i + 1 < text.size() && IsDigit(text[i + 1]))))
            kinds[i] = Kind::Ltr;
    for (size_t i = 0; i < text.size(); ++i) {
        if (kinds[i] != Kind::Neutral) continue;
        size_t end = i;
        while (end < text.size() && kinds[end] == Kind::Neutral) ++end;
        // A neutral stretch at either end of the line has one neighbour at most, so it goes right
        // to left. Between "12" and "34" a space stays left to right, keeping "12 34" one run.
        const bool ltr = i > 0 && kinds[i - 1] == Kind::Ltr && end < text.size() && kinds[end] == Kind::Ltr;
        for (size_t k = i; k < end; ++k) kinds[k] = ltr ? Kind::Ltr : Kind::Rtl;
        // The loop's own step then lands on end, the first character past the stretch.
        i = end - 1;
    }

    std::vector<DirectionalRun> logical;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool rtl = kinds[i] == Kind::Rtl;
        if (logical.empty() || logical.back().rtl != rtl) logical.push_back({"", rtl});
        engine::AppendUtf8(logical.back().text, text[i]);
    }
    // Arabic letters, a colon and a space form one run and "100" the next; reversed, "100" stands
    // first, on the left.
    return {logical.rbegin(), logical.rend()};
}

}  // namespace render

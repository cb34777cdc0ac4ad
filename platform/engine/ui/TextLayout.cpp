/*
 * Turns styled runs into positioned lines in three passes. Tokenize cuts the runs into words,
 * spaces and newlines; Build then places these as pieces, starting a new line when a measured
 * width does not fit; last, it joins neighbouring pieces of equal look into runs and measures
 * those for their final positions. All measuring goes through the backend passed in, so a layout
 * is tied to that backend's fonts.
 */
#include "platform/engine/ui/TextLayout.h"

#include "platform/engine/ui/LineBreaks.h"
#include "platform/engine/ui/TextBackend.h"
#include "platform/engine/ui/Utf8.h"

namespace engine {
namespace {

// A piece of text that is placed as a whole; style is the index of its run in the vector given to
// Tokenize.
struct Token {
    std::string text;
    size_t style;
    enum Kind { Word, Space, Newline } kind;
};

void AddSegment(std::vector<Token>& out, const std::string& segment, size_t style) {
    // A break opportunity's segment is a word followed by its spaces.
    size_t end = segment.find_last_not_of(" \t");
    if (end == std::string::npos) {
        out.push_back({" ", style, Token::Space});
        return;
    }
    // "ab" followed by two blanks becomes one word and two space tokens, so that Build can drop
    // the spaces singly at a wrap. A tab turns into a plain space here.
    out.push_back({segment.substr(0, end + 1), style, Token::Word});
    for (size_t i = end + 1; i < segment.size(); ++i) out.push_back({" ", style, Token::Space});
}

std::vector<Token> Tokenize(const std::vector<StyledRun>& runs) {
    std::vector<Token> out;
    for (size_t s = 0; s < runs.size(); ++s) {
        const std::string& text = runs[s].text;
        size_t lineStart = 0;
        while (lineStart <= text.size()) {
            size_t newline = text.find('\n', lineStart);
            // lineStart may equal the text's size: after "a\n" substr yields an empty string, and
            // the loop ends there with the Newline token already stored.
            std::string line = text.substr(lineStart, newline == std::string::npos ? std::string::npos : newline - lineStart);
            size_t from = 0;
            for (size_t to : LineBreakOffsets(line)) {
                if (to > from) AddSegment(out, line.substr(from, to - from), s);
                from = to;
            }
            if (newline == std::string::npos) break;
            out.push_back({"", s, Token::Newline});
            lineStart = newline + 1;
        }
    }
    return out;
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<StyledRun>& runs, float baseSize, float maxWidth, float lineSpacing,
                             TextBackend& backend) {
    auto sizeOf = [&](size_t style) { return runs[style].size.value_or(baseSize); };
    struct Piece {
        std::string text;
        size_t style;
        float width;
        bool space;
    };
    // lines and widths grow together, one width per line. Starting with one line keeps back()
    // valid and gives empty text the height of one line.
    std::vector<std::vector<Piece>> lines(1);
    std::vector<float> widths(1, 0.f);
    bool wrapped = false;  // the current line began by wrapping
    auto newLine = [&](bool byWrap) {
        // Trailing spaces of a wrapped line take no room.
        auto& l = lines.back();
        while (byWrap && !l.empty() && l.back().space) {
            widths.back() -= l.back().width;
            l.pop_back();
        }
        lines.emplace_back();
        widths.push_back(0);
        wrapped = byWrap;
    };
    // Appends a piece to the current line, wrapping first if needed: at maxWidth 100, a word of 30
    // after 80 makes 110 and moves down. Spaces never cause a wrap; they may hang over the edge
    // and are removed if a word then wraps. A piece too wide even for an empty line is placed
    // there anyway, which avoids leaving blank lines behind.
    auto place = [&](std::string text, size_t style, float w, bool space) {
        // Spaces that follow a wrap are dropped, while those after a '\n' stay as indentation.
        if (space && wrapped && lines.back().empty()) return;
        if (maxWidth > 0 && !lines.back().empty() && widths.back() + w > maxWidth && !space) newLine(true);
        if (space && wrapped && lines.back().empty()) return;
        lines.back().push_back({std::move(text), style, w, space});
        widths.back() += w;
    };
    for (auto& t : Tokenize(runs)) {
        if (t.kind == Token::Newline) {
            newLine(false);
            continue;
        }
        float size = sizeOf(t.style);
        float w = backend.MeasureWidth(t.text, size);
        if (maxWidth > 0 && w > maxWidth && t.kind == Token::Word) {
            // Too long for any line: cut between characters, marks kept on their letter.
            size_t from = 0;
            for (size_t to : CharacterBreakOffsets(t.text)) {
                std::string one = t.text.substr(from, to - from);
                from = to;
                // Goes through place one cut at a time, so a long word first fills what is left of
                // the current line.
                if (!one.empty()) place(one, t.style, backend.MeasureWidth(one, size), false);
            }
            continue;
        }
        place(t.text, t.style, w, t.kind == Token::Space);
    }

    TextLayout out;
    for (auto& pieces : lines) {
        Line line;
        for (auto& p : pieces) {
            // Compares colour and size rather than the style index, so separate source runs that
            // look the same share one picture.
            if (!line.runs.empty() && !line.runs.back().text.empty() &&
                line.runs.back().color == runs[p.style].color && line.runs.back().size == sizeOf(p.style)) {
                line.runs.back().text += p.text;
                continue;
            }
            line.runs.push_back({p.text, runs[p.style].color, sizeOf(p.style), 0, 0});
        }
        float lineHeight = 0;
        for (auto& r : line.runs) {
            r.x = line.width;
            // Measured again after joining, since a font may give a joined string another width
            // than the sum of its pieces.
            r.width = backend.MeasureWidth(r.text, r.size);
            line.width += r.width;
            lineHeight = std::max(lineHeight, backend.LineHeight(r.size));
        }
        // A blank line has no run to take a height from, so it uses the base size.
        if (line.runs.empty()) lineHeight = backend.LineHeight(baseSize);
        line.height = lineHeight * lineSpacing;
        out.width = std::max(out.width, line.width);
        out.height += line.height;
        out.lines.push_back(std::move(line));
    }
    return out;
}

}  // namespace engine

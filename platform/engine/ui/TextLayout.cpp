#include "platform/engine/ui/TextLayout.h"

#include "platform/engine/ui/TextBackend.h"
#include "platform/engine/ui/Utf8.h"

namespace engine {
namespace {

struct Token {
    std::string text;
    size_t style;
    enum Kind { Word, Space, Newline } kind;
};

std::vector<Token> Tokenize(const std::vector<StyledRun>& runs) {
    std::vector<Token> out;
    for (size_t s = 0; s < runs.size(); ++s) {
        Token cur{"", s, Token::Word};
        auto flush = [&] {
            if (!cur.text.empty()) out.push_back(cur);
            cur.text.clear();
        };
        for (char32_t c : DecodeUtf8(runs[s].text)) {
            if (c == U'\n') {
                flush();
                out.push_back({"", s, Token::Newline});
                continue;
            }
            Token::Kind kind = (c == U' ' || c == U'\t') ? Token::Space : Token::Word;
            if (kind != cur.kind || IsWideCodepoint(c)) flush();
            cur.kind = kind;
            AppendUtf8(cur.text, c == U'\t' ? U' ' : c);
            if (IsWideCodepoint(c)) flush();
        }
        flush();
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
    auto place = [&](std::string text, size_t style, float w, bool space) {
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
            for (char32_t c : DecodeUtf8(t.text)) {
                std::string one;
                AppendUtf8(one, c);
                place(one, t.style, backend.MeasureWidth(one, size), false);
            }
            continue;
        }
        place(t.text, t.style, w, t.kind == Token::Space);
    }

    TextLayout out;
    for (auto& pieces : lines) {
        Line line;
        for (auto& p : pieces) {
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
            r.width = backend.MeasureWidth(r.text, r.size);
            line.width += r.width;
            lineHeight = std::max(lineHeight, backend.LineHeight(r.size));
        }
        if (line.runs.empty()) lineHeight = backend.LineHeight(baseSize);
        line.height = lineHeight * lineSpacing;
        out.width = std::max(out.width, line.width);
        out.height += line.height;
        out.lines.push_back(std::move(line));
    }
    return out;
}

}  // namespace engine

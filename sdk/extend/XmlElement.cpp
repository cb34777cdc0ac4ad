/*
 * Turns XML text into a tree of elements in one forward pass, by recursive descent. The parsing
 * methods share a single cursor, pos_, which each moves past what it has read and does not put
 * back on failure. A failure therefore ends the whole parse: it travels up through the nested
 * Element calls as nullopt, and no partial tree gets out.
 */
#include "sdk/extend/XmlElement.h"

#include <cctype>

namespace Kp {
namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    // Exactly one root element is accepted. After it only blanks, comments and the like may
    // follow, so a second root or stray text leaves the cursor short of the end and fails the
    // parse.
    std::optional<XmlElement> Document() {
        SkipMisc();
        auto root = Element();
        if (!root) return std::nullopt;
        SkipMisc();
        if (pos_ != s_.size()) return std::nullopt;
        return root;
    }

private:
    // Near the end substr gives a shorter piece, which compares unequal. The cursor must not lie
    // beyond the end, where substr throws.
    bool StartsWith(std::string_view p) const { return s_.substr(pos_, p.size()) == p; }

    bool SkipPast(std::string_view end) {
        size_t at = s_.find(end, pos_);
        if (at == std::string_view::npos) return false;
        pos_ = at + end.size();
        return true;
    }

    // Blanks, the declaration, processing instructions, comments, a doctype.
    void SkipMisc() {
        for (;;) {
            SkipBlanks();
            if (StartsWith("<?")) {
                // An unclosed construct puts the cursor one past the end. Element then refuses to
                // start, and after a complete root the end test in Document fails.
                if (!SkipPast("?>")) pos_ = s_.size() + 1;
            } else if (StartsWith("<!--")) {
                if (!SkipPast("-->")) pos_ = s_.size() + 1;
            } else if (StartsWith("<!DOCTYPE")) {
                if (!SkipPast(">")) pos_ = s_.size() + 1;
            } else {
                return;
            }
            // Leaves before StartsWith could be called with the cursor beyond the end.
            if (pos_ > s_.size()) return;
        }
    }

    // May return an empty name, which the callers treat as malformed input.
    std::string Name() {
        size_t start = pos_;
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (std::isspace(static_cast<unsigned char>(c)) || c == '>' || c == '/' || c == '=') break;
            ++pos_;
        }
        return std::string(s_.substr(start, pos_ - start));
    }

    // Replaces the five named entities in one pass, so "&amp;lt;" becomes "&lt;" and is not
    // decoded again. Any other entity stays as written: "&#65;" comes out unchanged.
    static std::string Decode(std::string_view raw) {
        std::string out;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            size_t semi = raw.find(';', i);
            std::string_view ent = semi == std::string_view::npos ? "" : raw.substr(i + 1, semi - i - 1);
            if (ent == "amp") out += '&';
            else if (ent == "lt") out += '<';
            else if (ent == "gt") out += '>';
            else if (ent == "quot") out += '"';
            else if (ent == "apos") out += '\'';
            else {
                out += '&';
                continue;
            }
            // The loop's own step then moves past the ';'.
            i = semi;
        }
        return out;
    }

    void SkipBlanks() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }

    // name="value" or name='value'.
    bool Attribute(XmlElement& e) {
        std::string name = Name();
        if (name.empty()) return false;
        SkipBlanks();
        if (pos_ >= s_.size() || s_[pos_] != '=') return false;
        ++pos_;
        SkipBlanks();
        if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\'')) return false;
        // Searches for the same quote that opened the value, so the other kind may appear inside
        // it.
        const size_t close = s_.find(s_[pos_], pos_ + 1);
        if (close == std::string_view::npos) return false;
        e.attributes.emplace_back(std::move(name), Decode(s_.substr(pos_ + 1, close - pos_ - 1)));
        pos_ = close + 1;
        return true;
    }

    std::optional<XmlElement> Element() {
        if (pos_ >= s_.size() || s_[pos_] != '<') return std::nullopt;
        ++pos_;
        XmlElement e;
        e.name = Name();
        if (e.name.empty()) return std::nullopt;
        for (;;) {
            SkipBlanks();
            if (pos_ >= s_.size()) return std::nullopt;
            if (s_[pos_] == '>' || StartsWith("/>")) break;
            if (!Attribute(e)) return std::nullopt;
        }
        if (StartsWith("/>")) {
            pos_ += 2;
            return e;
        }
        ++pos_;  // '>'
        for (;;) {
            if (pos_ >= s_.size()) return std::nullopt;
            if (StartsWith("</")) {
                pos_ += 2;
                if (Name() != e.name) return std::nullopt;
                SkipBlanks();
                if (pos_ >= s_.size() || s_[pos_] != '>') return std::nullopt;
                ++pos_;
                return e;
            }
            if (StartsWith("<!--")) {
                if (!SkipPast("-->")) return std::nullopt;
            } else if (StartsWith("<![CDATA[")) {
                // Character data is copied without decoding entities. For "<![CDATA[a&b]]>" at
                // position 0, start is 9 and SkipPast leaves the cursor at 15, so 15 - 3 - 9 = 3
                // characters are taken: "a&b".
                size_t start = pos_ + 9;
                if (!SkipPast("]]>")) return std::nullopt;
                e.innerText += s_.substr(start, pos_ - 3 - start);
            } else if (s_[pos_] == '<') {
                auto child = Element();
                if (!child) return std::nullopt;
                // Adding the child's text at this point keeps document order: "<a>x<b>y</b>z</a>"
                // gives "xyz" for a. It must come before the child is moved from.
                e.innerText += child->innerText;
                e.children.push_back(std::move(*child));
            } else {
                size_t next = s_.find('<', pos_);
                if (next == std::string_view::npos) return std::nullopt;
                e.innerText += Decode(s_.substr(pos_, next - pos_));
                pos_ = next;
            }
        }
    }

    // A view only, so the text must outlive the parser. The finished tree holds its own strings.
    std::string_view s_;
    size_t pos_ = 0;
};

}  // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view text) { return Parser(text).Document(); }

}  // namespace Kp

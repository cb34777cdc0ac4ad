/*
 * Scans the text once and cuts it into runs where the style changes. Open colours and sizes sit on
 * two separate stacks, so their tags may close in either order, and the top of each stack styles
 * the next run.
 */
#include "platform/engine/ui/RichText.h"

#include <cstdlib>
#include <map>

#include "platform/engine/Fields.h"

namespace engine {
namespace {

std::optional<Color> ParseColorValue(std::string v) {
    // The size check keeps a lone quote mark from counting as both the opening and the closing
    // one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    static const std::map<std::string, Color> named{
        {"red", {1, 0, 0, 1}},     {"green", {0, 0.5f, 0, 1}},   {"blue", {0, 0, 1, 1}},  {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},   {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}};
    if (auto it = named.find(v); it != named.end()) return it->second;
    Color c;
    if (!v.empty() && v[0] == '#' && ParseHexColor(v, c)) return c;
    return std::nullopt;
}

}  // namespace

std::vector<StyledRun> ParseRichText(const std::string& text, bool rich) {
    std::vector<StyledRun> out;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::string current;
    // Must run before a stack changes, because the run takes the styles that held while its text
    // was gathered. In a<color=red>b</color>, "a" goes out with no colour and "b" with red. Tags
    // with nothing between them add no run.
    auto flush = [&] {
        if (current.empty()) return;
        StyledRun run{std::move(current), std::nullopt, std::nullopt};
        if (!colors.empty()) run.color = colors.back();
        if (!sizes.empty()) run.size = sizes.back();
        out.push_back(std::move(run));
        // A moved-from string has an unspecified value, so it is emptied before reuse.
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                bool handled = true;
                if (tag.rfind("color=", 0) == 0) {
                    if (auto c = ParseColorValue(tag.substr(6))) {
                        flush();
                        colors.push_back(*c);
                    } else {
                        handled = false;
                    }
                } else if (tag == "/color" && !colors.empty()) {
                    flush();
                    colors.pop_back();
                } else if (tag.rfind("size=", 0) == 0) {
                    char* end = nullptr;
                    std::string num = tag.substr(5);
                    float v = std::strtof(num.c_str(), &end);
                    // The whole value must be a positive number: "12" passes, while "12px", "0"
                    // and an empty value leave the tag as text.
                    if (end && *end == '\0' && !num.empty() && v > 0) {
                        flush();
                        sizes.push_back(v);
                    } else {
                        handled = false;
                    }
                } else if (tag == "/size" && !sizes.empty()) {
                    flush();
                    sizes.pop_back();
                } else if (tag != "b" && tag != "/b" && tag != "i" && tag != "/i") {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Also reached by the '<' of a tag that was not handled. Only that one character is taken,
        // so a tag starting right after it is still seen: "<<b>" leaves "<".
        current += text[i++];
    }
    flush();
    return out;
}

}  // namespace engine

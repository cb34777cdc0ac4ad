#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kp {

// A small XML element tree: names, inner text and child elements in
// document order (attributes, comments and declarations are skipped).
// Enough for the host's asset configuration file.
struct XmlElement {
    std::string name;
    std::string innerText;  // the text of the element and its descendants, entities decoded
    std::vector<XmlElement> children;

    // Nullopt when the text is not well formed.
    static std::optional<XmlElement> Parse(std::string_view text);
};

}  // namespace Kp

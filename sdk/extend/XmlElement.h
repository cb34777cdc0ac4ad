#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kp {

// A small XML element tree: names, attributes, inner text and child
// elements in document order (comments and declarations are skipped).
// Enough for the host's asset configuration file and the SDK's XML reader.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  // name, decoded value; in document order
    std::string innerText;  // the text of the element and its descendants, entities decoded
    std::vector<XmlElement> children;

    // Nullopt when the text is not well formed.
    static std::optional<XmlElement> Parse(std::string_view text);
};

}  // namespace Kp

#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools {

// Expands the compact wardrobe description into picture descriptions and
// piece skeletons. One entry per category:
//   {"group": "Shoes", "variants": [[part, ...], ...], "items": [[id, variant, colour, accent], ...]}
// A part is {"slots": [...], "bone": b or [b, ...], "at": [x, y], "size": [w, h],
// "shapes": [...], "piece": "b", "thumb": true}: one picture worn on every
// listed slot (attachment name = slot name), placed at `at` from its bone
// (y up). Parts with a "piece" suffix form a second skeleton "<id><suffix>"
// (the back hair). In shapes, a colour text starting with "$" takes the
// item's colour family ("$Shade" -> "roseShade"), "%" its accent family.
// The item cell picture "<group>/<id>" is drawn from the part marked
// "thumb" (default: the first part).
class WardrobeExpander {
public:
    struct Result {
        nlohmann::json pictures = nlohmann::json::array();
        std::vector<std::pair<std::string, std::string>> skeletons;  // out path (no extension), JSON text
    };
    // Throws std::exception on a malformed description.
    static Result Expand(const nlohmann::json& wardrobe);
};

}  // namespace tools

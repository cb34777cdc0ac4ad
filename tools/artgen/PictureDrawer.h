#pragma once
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tools {

// Draws one picture description into PNG bytes:
//   {"size": [w, h], "shapes": [...], "scale": s}
// Shapes (coordinates in pixels, y down): {"rect": [x, y, w, h], "r": radius},
// {"ellipse": [cx, cy, rx, ry]}, {"poly": [[x, y], ...]}, {"path": "M x y L
// x y Q cx cy x y C c1x c1y c2x c2y x y Z"}, {"line": [[x, y], ...]}, each
// with "fill" (a colour, or {"from": c, "to": c} top to bottom), "stroke",
// "width" and "alpha". Colours are "#RRGGBB[AA]" or palette names.
class PictureDrawer {
public:
    explicit PictureDrawer(std::map<std::string, std::string> palette) : palette_(std::move(palette)) {}
    // Nullable: none (with `error`) on a malformed description.
    std::optional<std::string> Draw(const nlohmann::json& picture, std::string& error) const;
    // The same shapes fitted into a `size` square on a rounded pastel card.
    std::optional<std::string> DrawThumbnail(const nlohmann::json& picture, const nlohmann::json& thumb, std::string& error) const;

private:
    std::map<std::string, std::string> palette_;
};

}  // namespace tools

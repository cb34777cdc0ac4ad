#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/InUseCache.h"
#include "platform/engine/Texture.h"

namespace engine {

using TemplateData = std::shared_ptr<const nlohmann::json>;

// Files shipped under Resources/, looked up by path without extension
// ("Table/global", "Prefabs/Main"). Several roots may be given (the source
// content and the generated content); the first that has the file wins.
class Resources {
public:
    void AddRoot(std::filesystem::path root) { roots_.push_back(std::move(root)); }
    const std::vector<std::filesystem::path>& roots() const { return roots_; }

    // Nullable: none when no root has the file (".txt", ".json" or ".bytes").
    std::optional<std::string> LoadText(const std::string& path);
    // Nullable: null when missing or not valid JSON (logged).
    TemplateData LoadTemplate(const std::string& path);
    // Nullable: none when missing. Tries the given extensions in order.
    std::optional<std::filesystem::path> FindFile(const std::string& path, const std::vector<std::string>& extensions) const;
    // A PNG under the roots as one sprite ("ui/toast_bg"), the same one while
    // anyone holds it (small ones a while longer). Nullable: null when
    // missing or unreadable.
    SpritePtr LoadSprite(const std::string& path);
    // True when the picture is there and is a PNG, so decoding it may wait
    // until it is shown; a missing or broken one is better loaded (and
    // logged) at once. Looked at once per name.
    bool IsPngSprite(const std::string& path);
    void ClearCache();

    static Resources& Get();

private:
    std::vector<std::filesystem::path> roots_;
    std::map<std::string, std::optional<std::string>> texts_;
    std::map<std::string, TemplateData> templates_;
    InUseCache<Sprite> sprites_{4u << 20};
    std::map<std::string, bool> pngSprites_;
};

}  // namespace engine

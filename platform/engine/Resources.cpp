/*
 * Finds files by name under the registered roots and keeps what it loads, so repeated requests
 * skip the disk. The loaders all go through FindFile, which checks the name and picks the root.
 * Texts, templates and PNG checks are remembered even when they fail, so a file added later is
 * noticed only after ClearCache.
 */
#include "platform/engine/Resources.h"

#include <fstream>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/PathResolver.h"
#include "platform/engine/PngDecoder.h"

namespace engine {

std::optional<std::filesystem::path> Resources::FindFile(const std::string& path,
                                                         const std::vector<std::string>& extensions) const {
    if (!IsSafeRelativeName(path)) {
        LogWarning("refused resource path: " + path);
        return std::nullopt;
    }
    // Root order outranks extension order: a ".bytes" file in the first root wins over a ".txt"
    // file in the second.
    for (const auto& root : roots_)
        for (const auto& ext : extensions) {
            auto candidate = root / (path + ext);
            // With an error code, an unreadable location counts as no match instead of throwing.
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (auto it = texts_.find(path); it != texts_.end()) return it->second;
    std::optional<std::string> text;
    // The empty extension comes last and lets a caller pass a name that already includes its
    // extension.
    if (auto file = FindFile(path, {".txt", ".json", ".bytes", ""})) text = AtomicFile::Read(*file);
    texts_[path] = text;
    return text;
}

TemplateData Resources::LoadTemplate(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    TemplateData data;
    if (auto file = FindFile(path, {".json"})) {
        if (auto text = AtomicFile::Read(*file)) {
            try {
                data = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text));
            } catch (const std::exception& e) {
                // `data` stays null after a parse error, and that null is cached below, so the
                // error is logged once per cache lifetime.
                LogError("template " + path + " is not valid JSON: " + e.what());
            }
        }
    } else {
        LogWarning("template not found: " + path);
    }
    templates_[path] = data;
    return data;
}

SpritePtr Resources::LoadSprite(const std::string& path) {
    // The loader passed here does the disk work and names the sprite by its resource path.
    return sprites_.Get(path, [&]() -> SpritePtr {
        // A file that does not decode is logged by the decoder, naming the file.
        auto file = FindFile(path, {".png"});
        if (!file) {
            LogWarning("sprite not found: " + path);
            return nullptr;
        }
        auto texture = LoadImageFile(file->string());
        return texture ? MakeSprite(texture, path) : nullptr;
    });
}

bool Resources::IsPngSprite(const std::string& path) {
    if (auto it = pngSprites_.find(path); it != pngSprites_.end()) return it->second;
    bool png = false;
    // Checked here first so that a refused name simply answers false, without FindFile's warning.
    if (IsSafeRelativeName(path))
        if (auto file = FindFile(path, {".png"})) {
            std::ifstream in(*file, std::ios::binary);
            uint8_t signature[8] = {};
            // A file shorter than eight bytes fails the read and counts as not a PNG.
            png = in.read(reinterpret_cast<char*>(signature), sizeof signature) && IsPng(signature, sizeof signature);
        }
    pngSprites_[path] = png;
    return png;
}

// Roots stay registered; templates still held by callers live on through their shared pointers.
void Resources::ClearCache() {
    pngSprites_.clear();
    texts_.clear();
    templates_.clear();
    sprites_.Clear();
}

}  // namespace engine

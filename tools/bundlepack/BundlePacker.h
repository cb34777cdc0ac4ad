#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/bundles/BundleFormat.h"

namespace tools {

// Turns bundle source folders into bundle files. A bundle is named by its
// folder path below a source root ("thumb/10001"); several roots may
// contribute files to the same bundle (hand-written descriptions and
// generated pictures), but not the same asset twice.
class BundlePacker {
public:
    // Every "<kind>/<name>" folder two levels below each root, with its files.
    // Nullable: none (with `error`) when two roots give the same asset.
    static std::optional<std::map<std::string, std::vector<std::filesystem::path>>> Collect(
        const std::vector<std::filesystem::path>& roots, std::string& error);
    // What is wrong with one source: JSON that does not parse, a picture
    // that does not decode. Nullable: none when it is sound.
    static std::optional<std::string> Check(engine::BundleEntryKind kind, const std::string& bytes);
    // The bytes of one bundle. Nullable: none (with `error` naming the file)
    // on unreadable or unsound files.
    static std::optional<std::string> Pack(const std::vector<std::filesystem::path>& files, std::string& error);
    // Packs every bundle into `outRoot`, rewriting only files whose bytes
    // change. Returns the number of bundles, or -1 with `error`.
    static int PackAll(const std::vector<std::filesystem::path>& roots, const std::filesystem::path& outRoot, std::string& error);
};

}  // namespace tools

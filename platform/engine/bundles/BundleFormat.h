#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a bundle entry holds. Pictures serve both sprites and textures.
enum class BundleEntryKind : uint8_t { Picture = 1, SkeletonData = 2, Material = 3, Audio = 4 };

struct BundleEntry {
    std::string name;
    BundleEntryKind kind = BundleEntryKind::Picture;
    std::string bytes;
};

struct BundleIndexEntry {
    std::string name;
    BundleEntryKind kind = BundleEntryKind::Picture;
    uint64_t offset = 0;  // from the start of the file
    uint64_t size = 0;
};

// Our archive: "QBND", version, entry count, the index (kind, name, offset,
// size per entry, sorted by name then kind), then the entries' bytes in index
// order. Little-endian, no time stamps: the same entries give the same bytes.
class BundleFormat {
public:
    static constexpr std::string_view kMagic = "QBND";
    static constexpr uint32_t kVersion = 1;

    static std::string Encode(std::vector<BundleEntry> entries);
    // Nullable: none (with `error`) when the bytes are not a whole bundle.
    static std::optional<std::vector<BundleIndexEntry>> DecodeIndex(std::string_view bytes, std::string& error);

    // The entry a source file becomes: "body.png" a picture "body",
    // "orvik_SkeletonData.skel.json" skeleton data, "orvik_Material.mat.json"
    // a material, "DressMusic.wav" audio. Nullable: none for other files.
    static std::optional<std::pair<std::string, BundleEntryKind>> Classify(std::string_view fileName);
};

}  // namespace engine

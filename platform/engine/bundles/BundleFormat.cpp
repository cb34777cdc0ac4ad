/*
 * Builds and reads the archive in memory and maps source file names to entry kinds. Encode sorts
 * the entries and computes their offsets before it joins header, index and contents. DecodeIndex
 * walks the same fields in the same order and returns positions rather than contents, so a caller
 * cuts the bytes out of the buffer itself. Field widths and order must change in both methods
 * together.
 */
#include "platform/engine/bundles/BundleFormat.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Shifting keeps the byte order independent of the host: 258 is written as 02 01 00 00.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Reads little-endian fields with bounds checks; a short read marks failure.
struct Reader {
    std::string_view bytes;
    size_t at = 0;
    bool ok = true;
    uint64_t Uint(int width) {
        // Neither read moves past the end, so this subtraction cannot wrap. A failed read leaves
        // the position alone, and ok stays false from then on, which lets a caller check once
        // after several reads.
        if (bytes.size() - at < static_cast<size_t>(width)) {
            ok = false;
            return 0;
        }
        uint64_t v = 0;
        for (int i = 0; i < width; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
        at += width;
        return v;
    }
    std::string_view Take(size_t n) {
        if (bytes.size() - at < n) {
            ok = false;
            return {};
        }
        auto s = bytes.substr(at, n);
        at += n;
        return s;
    }
};

constexpr std::array<std::pair<std::string_view, BundleEntryKind>, 5> kSuffixes{{
    {".skel.json", BundleEntryKind::SkeletonData},
    {".mat.json", BundleEntryKind::Material},
    {".png", BundleEntryKind::Picture},
    {".wav", BundleEntryKind::Audio},
    {".ogg", BundleEntryKind::Audio},
}};

}  // namespace

std::string BundleFormat::Encode(std::vector<BundleEntry> entries) {
    std::sort(entries.begin(), entries.end(), [](const BundleEntry& a, const BundleEntry& b) {
        return a.name != b.name ? a.name < b.name : a.kind < b.kind;
    });
    std::string index;
    uint64_t headerSize = kMagic.size() + 8;
    // Per entry: kind 1, name length 2, the name, then offset and size 8 each. One entry "a" gives
    // 12 + 20 = 32, so its contents start at byte 32.
    for (const auto& e : entries) headerSize += 1 + 2 + e.name.size() + 16;
    uint64_t offset = headerSize;
    for (const auto& e : entries) {
        index.push_back(static_cast<char>(e.kind));
        index.push_back(static_cast<char>(e.name.size() & 0xFF));
        index.push_back(static_cast<char>((e.name.size() >> 8) & 0xFF));
        index += e.name;
        PutU64(index, offset);
        PutU64(index, e.bytes.size());
        offset += e.bytes.size();
    }
    std::string out(kMagic);
    PutU32(out, kVersion);
    PutU32(out, static_cast<uint32_t>(entries.size()));
    out += index;
    for (const auto& e : entries) out += e.bytes;
    return out;
}

std::optional<std::vector<BundleIndexEntry>> BundleFormat::DecodeIndex(std::string_view bytes, std::string& error) {
    Reader r{bytes};
    if (r.Take(kMagic.size()) != kMagic) {
        error = "not a bundle";
        return std::nullopt;
    }
    if (uint64_t version = r.Uint(4); version != kVersion) {
        error = "unknown bundle version " + std::to_string(version);
        return std::nullopt;
    }
    const uint64_t count = r.Uint(4);
    std::vector<BundleIndexEntry> index;
    for (uint64_t i = 0; i < count && r.ok; ++i) {
        BundleIndexEntry e;
        e.kind = static_cast<BundleEntryKind>(r.Uint(1));
        e.name = std::string(r.Take(r.Uint(2)));
        e.offset = r.Uint(8);
        e.size = r.Uint(8);
        // Comparing with the remaining space avoids adding offset and size, which could overflow.
        // In a 100-byte file, offset 90 with size 20 fails because only 10 bytes remain.
        if (e.offset > bytes.size() || e.size > bytes.size() - e.offset) r.ok = false;
        index.push_back(std::move(e));
    }
    if (!r.ok) {
        error = "bundle truncated";
        return std::nullopt;
    }
    return index;
}

std::optional<std::pair<std::string, BundleEntryKind>> BundleFormat::Classify(std::string_view fileName) {
    // The name must be longer than the suffix, so a bare ".png" is no entry. Matching is
    // case-sensitive.
    for (const auto& [suffix, kind] : kSuffixes)
        if (fileName.size() > suffix.size() && fileName.ends_with(suffix))
            return std::pair{std::string(fileName.substr(0, fileName.size() - suffix.size())), kind};
    return std::nullopt;
}

}  // namespace engine

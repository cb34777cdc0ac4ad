/*
 * Packing runs in two stages: the source folders of all roots are first merged into a map from
 * bundle name to files, then each bundle is read, checked, encoded and compared with the file
 * already in place. Because the merge comes first, an asset given twice stops the run before
 * anything is written. Errors travel up as an empty optional or -1, with the reason in `error`.
 */
#include "tools/bundlepack/BundlePacker.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Texture.h"
#include "platform/engine/bundles/BundleCache.h"
#include "platform/engine/bundles/BundleFormat.h"

namespace tools {
namespace fs = std::filesystem;

std::optional<std::map<std::string, std::vector<fs::path>>> BundlePacker::Collect(const std::vector<fs::path>& roots,
                                                                                   std::string& error) {
    std::map<std::string, std::vector<fs::path>> bundles;
    std::map<std::string, std::set<std::string>> seen;
    for (const auto& root : roots) {
        std::error_code ec;
        // A root that does not exist is skipped, not an error.
        if (!fs::is_directory(root, ec)) continue;
        for (const auto& kind : fs::directory_iterator(root))
            if (kind.is_directory())
                for (const auto& folder : fs::directory_iterator(kind.path()))
                    if (folder.is_directory()) {
                        const std::string name = kind.path().filename().string() + "/" + folder.path().filename().string();
                        // The entry is made before any file is looked at, so a folder without
                        // recognised files still counts as a bundle, with an empty list.
                        auto& files = bundles[name];
                        for (const auto& file : fs::directory_iterator(folder.path())) {
                            const std::string fileName = file.path().filename().string();
                            // Files whose names the format does not classify are left out without
                            // a message.
                            if (!file.is_regular_file() || !engine::BundleFormat::Classify(fileName)) continue;
                            // Names are compared within one bundle only: "thumb/10001" and
                            // "thumb/10002" may each hold a file of the same name, but two roots
                            // may not both give it to "thumb/10001".
                            if (!seen[name].insert(fileName).second) {
                                error = "bundle " + name + " has " + fileName + " twice (" + file.path().string() + ")";
                                return std::nullopt;
                            }
                            files.push_back(file.path());
                        }
                    }
    }
    return bundles;
}

std::optional<std::string> BundlePacker::Check(engine::BundleEntryKind kind, const std::string& bytes) {
    switch (kind) {
        case engine::BundleEntryKind::SkeletonData:
        case engine::BundleEntryKind::Material:
            // With exceptions turned off, a parse failure comes back as a discarded value, which
            // becomes the complaint text.
            if (nlohmann::json::parse(bytes, nullptr, false).is_discarded()) return "not valid JSON (half-written?)";
            return std::nullopt;
        case engine::BundleEntryKind::Picture:
            if (!engine::DecodeImage(std::vector<uint8_t>(bytes.begin(), bytes.end()), "check")) return "the picture does not decode";
            return std::nullopt;
        case engine::BundleEntryKind::Audio: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> BundlePacker::Pack(const std::vector<fs::path>& files, std::string& error) {
    std::vector<engine::BundleEntry> entries;
    for (const auto& file : files) {
        auto kind = engine::BundleFormat::Classify(file.filename().string());
        auto bytes = engine::AtomicFile::Read(file);
        if (!kind || !bytes) {
            error = "cannot read " + file.string();
            return std::nullopt;
        }
        // The check has to come before the entry is built, because the bytes are moved into it.
        // The first fault ends the whole bundle.
        if (auto fault = Check(kind->second, *bytes)) {
            error = file.string() + ": " + *fault;
            return std::nullopt;
        }
        entries.push_back({kind->first, kind->second, std::move(*bytes)});
    }
    return engine::BundleFormat::Encode(std::move(entries));
}

// Stops at the first bundle that fails; those written before it stay in `outRoot`.
int BundlePacker::PackAll(const std::vector<fs::path>& roots, const fs::path& outRoot, std::string& error) {
    auto bundles = Collect(roots, error);
    if (!bundles) return -1;
    for (const auto& [name, files] : *bundles) {
        auto bytes = Pack(files, error);
        if (!bytes) return -1;
        const fs::path out = outRoot / engine::BundleCache::FileNameOf(name);
        // A missing output reads as none, which never equals the new bytes, so it gets written.
        // Unchanged bundles are skipped here but still count in the returned number.
        if (engine::AtomicFile::Read(out) == *bytes) continue;
        if (!engine::AtomicFile::Write(out, *bytes)) {
            error = "cannot write " + out.string();
            return -1;
        }
    }
    return static_cast<int>(bundles->size());
}

}  // namespace tools

#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/bundles/Bundle.h"

namespace engine {

// The open bundles of the streaming folder, by name as asked ("item/Coat01",
// "thumb/DressUI"). A bundle opens on first request from
// "<streaming folder>/<name in lower case>.bytes" and stays open until
// UnloadAll; a missing file is remembered as absent until then too. Names go
// through the path resolver: a name leading outside the folder is refused.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path streamingRoot = {}) : root_(std::move(streamingRoot)) {}
    const std::filesystem::path& root() const { return root_; }
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }

    // Nullable: null when the bundle is missing, unreadable or refused.
    BundlePtr Get(const std::string& name);
    // Nullable: null when there is no bundle or no such asset in it.
    template <class T>
    std::shared_ptr<const T> Load(const std::string& bundle, const std::string& asset) {
        auto b = Get(bundle);
        return b ? b->Load<T>(asset) : nullptr;
    }

    // Closes every bundle and forgets absences. Assets already handed out
    // stay alive with their holders.
    void UnloadAll() { bundles_.clear(); }
    bool IsCached(const std::string& name) const { return bundles_.count(name) > 0; }
    // Bundle files looked up on disk so far.
    int diskLookups() const { return diskLookups_; }

    static std::string FileNameOf(const std::string& name);

private:
    std::filesystem::path root_;
    std::map<std::string, BundlePtr> bundles_;
    int diskLookups_ = 0;
};

}  // namespace engine

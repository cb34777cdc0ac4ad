#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/savefile/SaveFile.h"

namespace savefile {

// The save files under one storage folder (the app's data folder), by
// relative name ("GlobleData/GlobleData.es3"). Names go through the path
// resolver: a name outside the folder is refused with a log line and the
// operation does nothing (reads give the default).
//
// Two ways in: by-path operations that go to storage at once, and an
// in-memory cache of whole files that reaches storage only when stored.
class SaveStorage {
public:
    explicit SaveStorage(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    // Stores one key into the file in storage, keeping its other keys.
    template <class T>
    bool SaveKey(const std::string& name, const std::string& key, const T& value) {
        auto file = OpenStored(name);
        if (!file) return false;
        file->Write(key, value);
        return file->Sync();
    }
    // Reads one key from the file in storage.
    template <class T>
    T LoadKey(const std::string& name, const std::string& key, T defaultValue = T{}) const {
        auto file = OpenStored(name);
        return file ? file->template Read<T>(key, std::move(defaultValue)) : defaultValue;
    }
    bool Exists(const std::string& name) const;
    // Removes the file from storage and from the cache.
    bool DeleteFile(const std::string& name);
    // Removes a key from the file in storage and stores the file.
    bool DeleteKey(const std::string& name, const std::string& key);
    // File names (not paths) at the top of `folder`, sorted; temporary and
    // set-aside files are not saves and are skipped. Empty when the folder
    // does not exist.
    std::vector<std::string> ListFiles(const std::string& folder) const;

    // The cached copy of a file, loaded from storage on first use. Nullable:
    // null when the name is refused.
    SaveFile* Cached(const std::string& name);
    // Writes the cached copy to storage. False when it is not cached.
    bool Store(const std::string& name);
    bool IsCached(const std::string& name) const { return cache_.count(name) > 0; }

private:
    std::optional<std::filesystem::path> Resolve(const std::string& name) const;
    // Nullable: null when the name is refused.
    std::unique_ptr<SaveFile> OpenStored(const std::string& name) const;

    std::filesystem::path root_;
    std::map<std::string, std::unique_ptr<SaveFile>> cache_;
};

}  // namespace savefile

/*
 * Maps names to save files under one root folder and offers two ways to reach them. Cached keeps a
 * loaded file in memory, to be edited and later written by Store; the other operations work on
 * what is on disk. Names go through Resolve first, and one it turns down ends the call with null,
 * false or an empty list.
 */
#include "platform/savefile/SaveStorage.h"

#include <algorithm>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/PathResolver.h"

namespace savefile {

SaveStorage::SaveStorage(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> SaveStorage::Resolve(const std::string& name) const {
    return engine::ResolveInside(root_, name);
}

// Reads from disk each time, so changes made to a cached file but not yet stored do not show here.
std::unique_ptr<SaveFile> SaveStorage::OpenStored(const std::string& name) const {
    auto path = Resolve(name);
    if (!path) return nullptr;
    return std::make_unique<SaveFile>(*path);
}

bool SaveStorage::Exists(const std::string& name) const {
    auto path = Resolve(name);
    std::error_code ec;
    // The error code form reports a failed look-up as false instead of throwing.
    return path && std::filesystem::is_regular_file(*path, ec);
}

bool SaveStorage::DeleteFile(const std::string& name) {
    auto path = Resolve(name);
    if (!path) return false;
    // Dropping the cached copy destroys it, so a pointer obtained from Cached for this name must
    // not be used afterwards.
    cache_.erase(name);
    std::error_code ec;
    return std::filesystem::remove(*path, ec);
}

bool SaveStorage::DeleteKey(const std::string& name, const std::string& key) {
    auto file = OpenStored(name);
    if (!file) return false;
    file->DeleteKey(key);
    // The result tells whether the file was written, not whether the key was there.
    return file->Sync();
}

std::vector<std::string> SaveStorage::ListFiles(const std::string& folder) const {
    std::vector<std::string> names;
    auto dir = folder.empty() ? std::optional(root_) : Resolve(folder);
    std::error_code ec;
    // A missing folder gives an empty list, not an error.
    if (!dir || !std::filesystem::is_directory(*dir, ec)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(*dir, ec)) {
        if (!entry.is_regular_file(ec) || engine::AtomicFile::IsTemporary(entry.path())) continue;
        std::string file = entry.path().filename().string();
        if (file.ends_with(SaveFile::kCorruptSuffix)) continue;
        names.push_back(std::move(file));
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// The cache owns the file and later calls return the same object, so edits add up until Store. A
// name that does not resolve leaves no entry behind.
SaveFile* SaveStorage::Cached(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second.get();
    auto file = OpenStored(name);
    if (!file) return nullptr;
    return (cache_[name] = std::move(file)).get();
}

bool SaveStorage::Store(const std::string& name) {
    auto it = cache_.find(name);
    if (it == cache_.end()) {
        engine::LogWarning("save file not cached, nothing stored: " + name);
        return false;
    }
    return it->second->Sync();
}

}  // namespace savefile

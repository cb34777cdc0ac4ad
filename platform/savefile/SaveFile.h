#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/savefile/SaveTypes.h"

namespace savefile {

// One save file: typed values by key, held in memory. Nothing reaches storage
// until Sync, which replaces the file atomically.
class SaveFile {
public:
    static constexpr std::string_view kCorruptSuffix = ".corrupt";

    // Memory only; Sync does nothing.
    SaveFile() = default;
    // Loads `file` when it exists. A file that cannot be parsed is renamed to
    // "<name>.corrupt" (logged) and this starts empty.
    explicit SaveFile(std::filesystem::path file);

    template <class T>
    void Write(const std::string& key, const T& value) {
        Put(key, SaveType<T>::Tag(), nlohmann::json(value));
    }
    // The stored value, or `defaultValue` when the key is absent or holds
    // another type (logged).
    template <class T>
    T Read(const std::string& key, T defaultValue = T{}) const {
        const nlohmann::json* v = Get(key, SaveType<T>::Tag());
        if (!v) return defaultValue;
        try {
            return v->get<T>();
        } catch (const std::exception& e) {
            LogUnreadable(key, e.what());
            return defaultValue;
        }
    }

    bool HasKey(const std::string& key) const { return entries_.contains(key); }
    // True when the key was there.
    bool DeleteKey(const std::string& key);
    std::vector<std::string> Keys() const;
    void Clear() { entries_ = nlohmann::json::object(); }

    // Writes the whole file to storage (atomic). False when the write failed
    // or this file has no path.
    bool Sync() const;
    const std::filesystem::path& file() const { return file_; }

private:
    void Put(const std::string& key, std::string tag, nlohmann::json value);
    // Nullable: null when absent or of another type (logged).
    const nlohmann::json* Get(const std::string& key, const std::string& tag) const;
    void LogUnreadable(const std::string& key, const char* why) const;

    std::filesystem::path file_;
    nlohmann::json entries_ = nlohmann::json::object();
};

}  // namespace savefile

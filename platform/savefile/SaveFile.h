#pragma once
#include <filesystem>
#include <set>
#include <utility>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonIntegers.h"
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
    // "<name>.corrupt" ("<name>.2.corrupt" when that exists, and so on;
    // logged) and this starts empty.
    explicit SaveFile(std::filesystem::path file);

    template <class T>
    void Write(const std::string& key, const T& value) {
        Put(key, SaveType<T>::Tag(), nlohmann::json(value));
    }
    // The stored value, or `defaultValue` when the key is absent or holds
    // another type (each distinct fault of a key logged once, until the key
    // is written again). An integer that its type cannot hold (out of
    // range, or with a fraction), anywhere in the value, is another type.
    template <class T>
    T Read(const std::string& key, T defaultValue = T{}) const {
        const nlohmann::json* v = Get(key, SaveType<T>::Tag());
        if (!v) return defaultValue;
        try {
            // A plain integer is read without any cast that could be
            // undefined; integers inside lists and records are checked after
            // reading.
            if constexpr ((std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>) {
                if (v->is_number()) {
                    auto number = engine::IntegerOf<T>(*v);
                    if (!number) LogWrongNumber(key, SaveType<T>::Tag(), "");
                    return number.value_or(defaultValue);
                }
            }
            T value = v->get<T>();
            if (auto where = engine::FirstAlteredInteger(*v, nlohmann::json(value))) {
                LogWrongNumber(key, SaveType<T>::Tag(), *where);
                return defaultValue;
            }
            return value;
        } catch (const std::exception& e) {
            LogUnreadable(key, e.what());
            return defaultValue;
        }
    }

    bool HasKey(const std::string& key) const { return entries_.contains(key); }
    // True when the key was there.
    bool DeleteKey(const std::string& key);
    std::vector<std::string> Keys() const;
    void Clear() {
        entries_ = nlohmann::json::object();
        warned_.clear();
    }

    // Writes the whole file to storage (atomic). False when the write failed
    // or this file has no path.
    bool Sync() const;
    const std::filesystem::path& file() const { return file_; }

private:
    void Put(const std::string& key, std::string tag, nlohmann::json value);
    // Nullable: null when absent or of another type (logged).
    const nlohmann::json* Get(const std::string& key, const std::string& tag) const;
    void LogUnreadable(const std::string& key, const char* why) const;
    void LogWrongNumber(const std::string& key, const std::string& tag, const std::string& where) const;
    // A value read every frame would otherwise flood the log with one fault.
    void WarnOnce(const std::string& key, const std::string& message) const;
    void ForgetWarnings(const std::string& key);

    std::filesystem::path file_;
    nlohmann::json entries_ = nlohmann::json::object();
    mutable std::set<std::pair<std::string, std::string>> warned_;  // (key, message)
};

}  // namespace savefile

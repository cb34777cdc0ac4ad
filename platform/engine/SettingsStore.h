#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The engine's key-value settings: int, float and string values by key,
// written at once to one file with an atomic write.
class SettingsStore {
public:
    SettingsStore() = default;
    // Loads the file if it exists. A file that is not a JSON object is set
    // aside ("<name>.corrupt", numbered when that exists) and the store starts
    // empty; an unreadable entry is skipped with a log line naming its key.
    explicit SettingsStore(std::filesystem::path file);

    void SetInt(const std::string& key, int value);
    // A non-finite value is refused (logged) and the old value stays.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes are immediate; Save is here for callers that expect it.
    bool Save() const;

    static SettingsStore& Get();

private:
    using Value = std::variant<int, float, std::string>;
    void Store(const std::string& key, Value v);
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
};

}  // namespace engine

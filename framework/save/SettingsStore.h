#pragma once
#include <string>
#include <vector>

#include "framework/save/BigInteger.h"
#include "framework/utils/SingleTon.h"

namespace TZ {

// The framework's view of the engine's key-value settings store (the current
// runtime's). Every set reaches storage at once. Bools are stored as int 1/0,
// int lists as "1,2,3", big integers as decimal text.
class SettingsStore : public SingleTon<SettingsStore> {
public:
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void SetBool(const std::string& key, bool value);
    int GetInt(const std::string& key, int defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0);
    // An absent key first gets the default stored under it.
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    bool GetBool(const std::string& key, bool defaultValue = false);
    bool HasKey(const std::string& key);
    void Delete(const std::string& key);

    // Empty when absent. A piece that is not a number is logged and skipped.
    std::vector<int> GetIntList(const std::string& key);
    // Appends one value to the list under `key`.
    void SetIntList(const std::string& key, int addValue);

    void SetBigInt(const std::string& key, const BigInteger& value);
    // The stored text, or `defaultValue` when absent, read as a number; a text
    // that is not one is logged and gives 0.
    BigInteger GetBigInt(const std::string& key, const std::string& defaultValue = "0");
};

}  // namespace TZ

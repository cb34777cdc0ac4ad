/*
 * Forwards to the engine's settings store and adds the types that need a stored form of their own:
 * bools as ints, int lists and big integers as text. Store() is asked for at each call and no
 * value is kept here, so a change of runtime needs no reset.
 */
#include "framework/save/SettingsStore.h"

#include "framework/utils/halvex/NumberText.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"

namespace TZ {
namespace {

engine::SettingsStore& Store() { return engine::SettingsStore::Get(); }

}  // namespace

void SettingsStore::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void SettingsStore::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void SettingsStore::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void SettingsStore::SetBool(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }
int SettingsStore::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float SettingsStore::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
bool SettingsStore::HasKey(const std::string& key) { return Store().HasKey(key); }
void SettingsStore::Delete(const std::string& key) { Store().DeleteKey(key); }

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
    // Reading an absent key therefore writes, and HasKey is true for it from then on.
    if (!HasKey(key)) SetString(key, defaultValue);
    return Store().GetString(key, defaultValue);
}

bool SettingsStore::GetBool(const std::string& key, bool defaultValue) {
    // Without this check an absent key would read as 0 and give false even when the default is
    // true.
    if (!HasKey(key)) return defaultValue;
    return GetInt(key) == 1;
}

std::vector<int> SettingsStore::GetIntList(const std::string& key) {
    std::vector<int> values;
    if (!HasKey(key)) return values;
    const std::string text = Store().GetString(key);
    size_t start = 0;
    // Each round takes the text up to the next comma, and the last takes the rest. For "4,7" the
    // comma at 1 gives "4" and start becomes 2; no further comma is found, so "7" ends the loop.
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int value = 0;
        if (Halvex::Base::TypeChange::NumberText::Parse(piece, value)) values.push_back(value);
        else engine::LogError("settings list " + key + ": \"" + piece + "\" is not a number, skipped");
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return values;
}

void SettingsStore::SetIntList(const std::string& key, int addValue) {
    const std::string value = std::to_string(addValue);
    // The comma is added only after an existing text: 5 on an absent key stores "5", and then 7
    // stores "5,7".
    SetString(key, HasKey(key) ? Store().GetString(key) + "," + value : value);
}

void SettingsStore::SetBigInt(const std::string& key, const BigInteger& value) { SetString(key, value.ToString()); }

BigInteger SettingsStore::GetBigInt(const std::string& key, const std::string& defaultValue) {
    // Unlike GetString, this does not store the default. The default is parsed as well, so one
    // that is not a whole number is logged and gives 0.
    const std::string text = HasKey(key) ? Store().GetString(key) : defaultValue;
    if (auto value = BigInteger::Parse(text)) return *value;
    engine::LogError("settings value " + key + ": \"" + text + "\" is not a whole number");
    return BigInteger();
}

}  // namespace TZ

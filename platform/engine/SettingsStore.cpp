/*
 * Keeps typed settings in a map and mirrors them to a JSON file. The constructor fills the map
 * from the file; after that, reads come from memory alone, and each accepted change goes through
 * Save, which rewrites the whole file. An entry is stored with a type tag, such as {"t": "i", "v":
 * 3}, which the constructor uses to pick the variant type again.
 */
#include "platform/engine/SettingsStore.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/JsonIntegers.h"
#include "platform/engine/Log.h"

namespace engine {

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    auto text = AtomicFile::Read(file_);
    if (!text) return;
    // With exceptions turned off, bad JSON comes back as a discarded value, which is tested
    // together with the wrong top-level type.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        // Moved away before starting empty, because the next Save would otherwise write over the
        // old content.
        const auto aside = AtomicFile::SetAside(file_, ".corrupt");
        LogError("settings file unreadable, set aside as " + (aside ? aside->string() : std::string("(not moved)")) +
                 "; starting empty");
        return;
    }
    // Entry by entry: a bad one costs only itself.
    for (const auto& [key, entry] : doc.items()) {
        // A missing "t" or "v" throws from at(), as a wrong type does from get(), and both end in
        // the catch below. A skipped entry is not in values_, so the next Save leaves it out.
        try {
            const std::string type = entry.at("t").get<std::string>();
            const nlohmann::json& v = entry.at("v");
            if (type == "i") {
                auto i = IntegerOf<int>(v);
                if (!i) throw std::out_of_range("not an int: " + v.dump());
                values_[key] = *i;
            } else if (type == "f") {
                if (!v.is_number() || !std::isfinite(v.get<double>())) throw std::out_of_range("not a finite float: " + v.dump());
                values_[key] = v.get<float>();
            } else if (type == "s") {
                values_[key] = v.get<std::string>();
            } else {
                throw std::invalid_argument("unknown type \"" + type + "\"");
            }
        } catch (const std::exception& e) {
            LogError("settings entry \"" + key + "\" unreadable, skipped: " + e.what());
        }
    }
}

// Replaces whatever was under the key, including its type.
void SettingsStore::Store(const std::string& key, Value v) {
    values_[key] = std::move(v);
    Save();
}

void SettingsStore::SetInt(const std::string& key, int value) { Store(key, value); }
void SettingsStore::SetFloat(const std::string& key, float value) {
    // The file holds JSON numbers only; NaN or infinity would be written as
    // null and lose the entry at the next start.
    if (!std::isfinite(value)) {
        LogError("settings entry \"" + key + "\": " + std::to_string(value) + " is not a finite number, not stored");
        return;
    }
    Store(key, value);
}
void SettingsStore::SetString(const std::string& key, const std::string& value) { Store(key, value); }

// Types are not converted: after SetFloat("k", 2), GetInt("k", 7) returns 7. GetFloat and
// GetString work the same way.
int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return defaultValue;
}

// Deleting an unknown key causes no write.
void SettingsStore::DeleteKey(const std::string& key) {
    if (values_.erase(key)) Save();
}

void SettingsStore::DeleteAll() {
    values_.clear();
    Save();
}

bool SettingsStore::Save() const {
    // A store without a file lives in memory only, and that counts as success.
    if (file_.empty()) return true;
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, v] : values_) {
        if (auto* i = std::get_if<int>(&v)) j[key] = {{"t", "i"}, {"v", *i}};
        else if (auto* f = std::get_if<float>(&v)) j[key] = {{"t", "f"}, {"v", *f}};
        else j[key] = {{"t", "s"}, {"v", std::get<std::string>(v)}};
    }
    return AtomicFile::Write(file_, j.dump(1));
}

}  // namespace engine

#include "platform/engine/SettingsStore.h"

#include <nlohmann/json.hpp>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"

namespace engine {

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    auto text = AtomicFile::Read(file_);
    if (!text) return;
    try {
        auto j = nlohmann::json::parse(*text);
        for (auto& [key, entry] : j.items()) {
            const std::string type = entry.at("t").get<std::string>();
            if (type == "i") values_[key] = entry.at("v").get<int>();
            else if (type == "f") values_[key] = entry.at("v").get<float>();
            else values_[key] = entry.at("v").get<std::string>();
        }
    } catch (const std::exception& e) {
        values_.clear();
        std::error_code ec;
        std::filesystem::rename(file_, file_.string() + ".corrupt", ec);
        LogError("settings file unreadable, set aside as " + file_.string() + ".corrupt: " + e.what());
    }
}

void SettingsStore::Store(const std::string& key, Value v) {
    values_[key] = std::move(v);
    Save();
}

void SettingsStore::SetInt(const std::string& key, int value) { Store(key, value); }
void SettingsStore::SetFloat(const std::string& key, float value) { Store(key, value); }
void SettingsStore::SetString(const std::string& key, const std::string& value) { Store(key, value); }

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

void SettingsStore::DeleteKey(const std::string& key) {
    if (values_.erase(key)) Save();
}

void SettingsStore::DeleteAll() {
    values_.clear();
    Save();
}

bool SettingsStore::Save() const {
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

/*
 * Copies values from an editable JSON file into SimHostSettings through a table that gives each
 * known key its type rule and its destination. LoadConfigFile looks up each entry with Find,
 * converts it with Read and stores it only when both succeed. Keys absent from the file keep the
 * value they had.
 */
#include "platform/host/SimHostConfig.h"

#include <nlohmann/json.hpp>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"
#include "platform/host/SimHost.h"

namespace host {
namespace {

enum class Kind { Text, TextOrWholeNumber };

// slot returns a pointer into the settings it is given. For the map-backed keys that creates the
// entry, so it is called only once there is a value to store.
struct Key {
    const char* name;
    Kind kind;
    std::string* (*slot)(SimHostSettings&);
};

// "cp" may be written as a number; the facade reads its text by its own rules.
const Key kKeys[] = {
    {"shms", Kind::Text, [](SimHostSettings& s) { return &s.config["shms"]; }},
    {"cp", Kind::TextOrWholeNumber, [](SimHostSettings& s) { return &s.config["cp"]; }},
    {"Email", Kind::Text, [](SimHostSettings& s) { return &s.corgameConfig["Email"]; }},
    {"UserAgreementUrl", Kind::Text, [](SimHostSettings& s) { return &s.userAgreementUrl; }},
    {"PrivacyPolicyUrl", Kind::Text, [](SimHostSettings& s) { return &s.privacyPolicyUrl; }},
};

// Names must match exactly, case included: "email" is unknown.
const Key* Find(const std::string& name) {
    for (const Key& k : kKeys)
        if (name == k.name) return &k;
    return nullptr;
}

// Nullable: none when `value` is not of the key's kind.
std::optional<std::string> Read(const Key& key, const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // The number is kept as its text, so 60 becomes "60". 60.5 and true are not integers and are
    // refused.
    if (key.kind == Kind::TextOrWholeNumber && value.is_number_integer()) return value.dump();
    return std::nullopt;
}

}  // namespace

void LoadConfigFile(const std::filesystem::path& file, SimHostSettings& settings) {
    const std::string where = "SimHost: configuration file " + file.string();
    auto text = engine::AtomicFile::Read(file);
    if (!text) {
        engine::LogWarning(where + " is missing or unreadable; the defaults apply (shms 0, cp 60)");
        return;
    }
    // Exceptions are off and comments are allowed. Broken text gives a discarded value, which is
    // not an object, so the next test catches it along with arrays and plain values.
    auto json = nlohmann::json::parse(*text, nullptr, false, true);
    if (!json.is_object()) {
        engine::LogWarning(where + " is not a JSON object; the defaults apply (shms 0, cp 60)");
        return;
    }
    for (const auto& [name, value] : json.items()) {
        const Key* key = Find(name);
        if (!key) {
            engine::LogWarning(where + ": unknown key \"" + name + "\" ignored");
            continue;
        }
        auto read = Read(*key, value);
        if (!read) {
            engine::LogWarning(where + ": \"" + name + "\" has the wrong type (" + value.type_name() + "); ignored");
            continue;
        }
        *key->slot(settings) = *read;
    }
}

}  // namespace host

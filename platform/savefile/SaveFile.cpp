/*
 * Holds the saved values as one JSON object, read from disk at construction and changed in memory
 * until Sync writes it out whole. Each entry carries a type tag beside its value, and Get hands
 * out a value only to a reader naming the same tag. Warnings are remembered per key and message,
 * and forgotten when the key is written or deleted.
 */
#include "platform/savefile/SaveFile.h"

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"

namespace savefile {
namespace {

// Every entry is {"t": tag, "v": value}; anything else means the file is not ours.
bool IsWellFormed(const nlohmann::json& doc) {
    // One bad entry rejects the whole document, while an empty object passes. Get relies on this
    // check when it takes "t" as a string without testing it.
    if (!doc.is_object()) return false;
    for (const auto& [key, entry] : doc.items())
        if (!entry.is_object() || !entry.contains("t") || !entry["t"].is_string() || !entry.contains("v")) return false;
    return true;
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path file) : file_(std::move(file)) {
    auto text = engine::AtomicFile::Read(file_);
    if (!text) return;
    // The false turns exceptions off: bad JSON comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_discarded() && IsWellFormed(doc)) {
        entries_ = std::move(doc);
        return;
    }
    // Moved away first, so that a later Sync does not write over the unreadable data.
    const auto aside = engine::AtomicFile::SetAside(file_, kCorruptSuffix);
    engine::LogError("save file unreadable, set aside as " + (aside ? aside->string() : std::string("(not moved)")) +
                     "; starting empty");
}

void SaveFile::Put(const std::string& key, std::string tag, nlohmann::json value) {
    entries_[key] = {{"t", std::move(tag)}, {"v", std::move(value)}};
    ForgetWarnings(key);
}

// The pointer leads into entries_, so it must not be kept across a write, a deletion or Clear.
const nlohmann::json* SaveFile::Get(const std::string& key, const std::string& tag) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    const std::string& stored = (*it)["t"].get_ref<const std::string&>();
    if (stored != tag) {
        WarnOnce(key, "save key " + key + " holds " + stored + ", read as " + tag + ": default used");
        return nullptr;
    }
    return &(*it)["v"];
}

void SaveFile::LogUnreadable(const std::string& key, const char* why) const {
    WarnOnce(key, "save key " + key + " unreadable (" + why + "): default used");
}

void SaveFile::LogWrongNumber(const std::string& key, const std::string& tag, const std::string& where) const {
    WarnOnce(key, "save key " + key + " holds a number " + tag + " cannot hold (at \"" + where + "\"): default used");
}

// Reading a key twice with the same wrong tag logs once; another wrong tag makes a different
// message and is logged too.
void SaveFile::WarnOnce(const std::string& key, const std::string& message) const {
    if (warned_.emplace(key, message).second) engine::LogWarning(message);
}

void SaveFile::ForgetWarnings(const std::string& key) {
    // The empty string sorts before any message, so this finds the key's first pair and the loop
    // removes its neighbours.
    auto it = warned_.lower_bound({key, ""});
    while (it != warned_.end() && it->first == key) it = warned_.erase(it);
}

bool SaveFile::DeleteKey(const std::string& key) {
    ForgetWarnings(key);
    return entries_.erase(key) > 0;
}

std::vector<std::string> SaveFile::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : entries_.items()) keys.push_back(key);
    return keys;
}

bool SaveFile::Sync() const {
    if (file_.empty()) return false;
    return engine::AtomicFile::Write(file_, entries_.dump(1));
}

}  // namespace savefile

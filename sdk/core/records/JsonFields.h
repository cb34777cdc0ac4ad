#pragma once
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace Kp {

// Host records are read field by field: a value of a kind the field cannot
// take leaves that field alone, never the rest of the record. Numbers and
// text stand in for each other where the host is loose about them ("200"
// for 200, 1001 for "1001"). Each ReadValue is false when it left `out`
// unchanged.

bool ReadValue(const nlohmann::json& v, std::string& out);
bool ReadValue(const nlohmann::json& v, double& out);
bool ReadValue(const nlohmann::json& v, int& out);
bool ReadValue(const nlohmann::json& v, bool& out);

// A nested record: only an object is read, each of its fields on its own.
template <class T>
    requires std::is_class_v<T>
bool ReadValue(const nlohmann::json& v, T& out) {
    if (!v.is_object()) return false;
    from_json(v, out);
    return true;
}

// A list: the items that can be read; an item of the wrong kind is left out.
template <class T>
bool ReadValue(const nlohmann::json& v, std::vector<T>& out) {
    if (!v.is_array()) return false;
    std::vector<T> items;
    for (const auto& item : v) {
        T value{};
        if (ReadValue(item, value)) items.push_back(std::move(value));
    }
    out = std::move(items);
    return true;
}

// A map by key: the entries that can be read.
template <class T>
bool ReadValue(const nlohmann::json& v, std::map<std::string, T>& out) {
    if (!v.is_object()) return false;
    std::map<std::string, T> entries;
    for (const auto& [key, item] : v.items()) {
        T value{};
        if (ReadValue(item, value)) entries.emplace(key, std::move(value));
    }
    out = std::move(entries);
    return true;
}

// Reads one field of a host record by name; a missing or null field keeps
// the record's own value.
template <class T>
void ReadField(const nlohmann::json& j, const char* key, T& value) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    ReadValue(*it, value);
}

// Reads one field only when the JSON holds exactly the field's kind.
template <class T>
void ReadExactField(const nlohmann::json& j, const char* key, T& value) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    try {
        value = it->template get<T>();
    } catch (const nlohmann::json::exception&) {
    }
}

// A host record from JSON text; the record's defaults when the text is blank
// or not a JSON object. `ok` (optional) tells which happened.
template <class T>
T ParseRecord(const std::string& text, bool* ok = nullptr) {
    T record{};
    const auto j = nlohmann::json::parse(text, nullptr, false);
    bool read = !j.is_discarded() && j.is_object();
    if (read) {
        try {
            from_json(j, record);
        } catch (const nlohmann::json::exception&) {
            record = T{};  // a record without its own field reader: its defaults
            read = false;
        }
    }
    if (ok) *ok = read;
    return record;
}

// The record written back as JSON text.
template <class T>
std::string RecordText(const T& record) {
    nlohmann::json j;
    to_json(j, record);
    return j.dump();
}

}  // namespace Kp

// Writes every named field and reads each one on its own (ReadField).
#define KP_RECORD_FIELD_READ(field) ::Kp::ReadField(kp_json, #field, kp_record.field);
#define KP_RECORD_FIELD_WRITE(field) kp_json[#field] = kp_record.field;
#define KP_RECORD_JSON(Type, ...)                                                       \
    inline void to_json(nlohmann::json& kp_json, const Type& kp_record) {              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KP_RECORD_FIELD_WRITE, __VA_ARGS__))   \
    }                                                                                   \
    inline void from_json(const nlohmann::json& kp_json, Type& kp_record) {            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KP_RECORD_FIELD_READ, __VA_ARGS__))    \
    }

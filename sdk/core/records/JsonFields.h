#pragma once
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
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

inline bool ReadValue(const nlohmann::json& v, std::string& out) {
    if (v.is_string()) out = v.get<std::string>();
    else if (v.is_number_integer()) out = std::to_string(v.get<std::int64_t>());
    else if (v.is_number_unsigned()) out = std::to_string(v.get<std::uint64_t>());
    else if (v.is_number_float()) out = v.dump();
    else return false;
    return true;
}

inline bool ReadValue(const nlohmann::json& v, double& out) {
    if (v.is_number()) {
        out = v.get<double>();
        return true;
    }
    if (!v.is_string()) return false;
    const auto& text = v.get_ref<const std::string&>();
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

inline bool ReadValue(const nlohmann::json& v, int& out) {
    std::int64_t value = 0;
    if (v.is_number_integer()) {
        value = v.get<std::int64_t>();
    } else if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        value = static_cast<std::int64_t>(v.get<std::uint64_t>());
    } else if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 2147483648.0) return false;
        value = static_cast<std::int64_t>(d);
    } else if (v.is_string()) {
        const auto& text = v.get_ref<const std::string&>();
        const char* begin = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
        const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || begin == end) return false;
    } else {
        return false;
    }
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

inline bool ReadValue(const nlohmann::json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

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

#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Kp {

// Reads one field of a host record by name. A missing field, or one of
// another kind (a number sent as text), keeps the record's own value, so a
// host answer never throws.
template <class T>
void ReadField(const nlohmann::json& j, const char* key, T& value) {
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
            record = T{};  // a field of the wrong kind: the record's defaults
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

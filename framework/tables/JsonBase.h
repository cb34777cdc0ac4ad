#pragma once
#include <stdexcept>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonIntegers.h"

namespace TZ {

// Base of every table row. Row fields are named after the JSON keys of the
// row; a key missing from a line leaves its field at the default.
struct JsonBase {
    int ID = 0;
    std::string stringID;
};

}  // namespace TZ

namespace TZ {

// One field of a row: an absent key leaves the field as it is. An integer
// field takes only a number it holds exactly (not 1e40, 99999999999 or
// -3.7); anything else throws, which rejects the line.
template <class T>
void ReadRowField(const nlohmann::json& row, const char* key, T& field) {
    auto it = row.find(key);
    if (it == row.end()) return;
    if constexpr ((std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>) {
        if (!it->is_number()) throw std::invalid_argument(std::string("field ") + key + ": type must be number, but is " + it->type_name());
        auto number = engine::IntegerOf<T>(*it);
        if (!number) throw std::out_of_range(std::string("field ") + key + " holds " + it->dump() + ", not an integer of its type");
        field = *number;
    } else {
        field = it->template get<T>();
    }
}

}  // namespace TZ

#define TZ_TABLE_FIELD_FROM(v1) TZ::ReadRowField(nlohmann_json_j, #v1, nlohmann_json_t.v1);

// Reads and writes a row by field name, ID and stringID first, each key
// optional: TZ_TABLE_ROW(GlobalJsonObject, param1).
#define TZ_TABLE_ROW(Type, ...)                                                                                  \
    inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, ID, stringID, __VA_ARGS__))                   \
    }                                                                                                            \
    inline void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TZ_TABLE_FIELD_FROM, ID, stringID, __VA_ARGS__))                \
    }

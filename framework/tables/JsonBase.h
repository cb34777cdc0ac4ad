#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace TZ {

// Base of every table row. Row fields are named after the JSON keys of the
// row; a key missing from a line leaves its field at the default.
struct JsonBase {
    int ID = 0;
    std::string stringID;
};

}  // namespace TZ

// Reads and writes a row by field name, ID and stringID first, each key
// optional: TZ_TABLE_ROW(GlobalJsonObject, param1).
#define TZ_TABLE_ROW(Type, ...) NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, ID, stringID, __VA_ARGS__)

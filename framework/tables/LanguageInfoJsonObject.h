#pragma once
#include "framework/tables/JsonBase.h"

namespace TZ {

// One interface language: the name of its text table.
struct LanguageInfoJsonObject : JsonBase {
    std::string jsonName;
};
TZ_TABLE_ROW(LanguageInfoJsonObject, jsonName)

}  // namespace TZ

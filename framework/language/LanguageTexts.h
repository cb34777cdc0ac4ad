#pragma once
#include <string>

#include "framework/tables/LanguageJsonObject.h"
#include "framework/tables/TableMap.h"

namespace TZ {

// The texts of one language table, "Table/" + `jsonName`; empty when the
// table is missing or the name is refused.
TableMap<int, LanguageJsonObject> LoadLanguageTexts(const std::string& jsonName);

}  // namespace TZ

#pragma once
#include "framework/tables/JsonBase.h"

namespace TZ {

// One interface text of a language.
struct LanguageJsonObject : JsonBase {
    std::string text;
};
TZ_TABLE_ROW(LanguageJsonObject, text)

}  // namespace TZ

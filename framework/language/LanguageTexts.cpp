/*
 * Loads one language's texts into a fresh map, so a caller can inspect them before replacing those
 * in use.
 */
#include "framework/language/LanguageTexts.h"

#include "framework/tables/TableManager.h"

namespace TZ {

TableMap<int, LanguageJsonObject> LoadLanguageTexts(const std::string& jsonName) {
    TableMap<int, LanguageJsonObject> texts;
    TableManager::Instance().LoadTable("Table/" + jsonName, texts);
    return texts;
}

}  // namespace TZ

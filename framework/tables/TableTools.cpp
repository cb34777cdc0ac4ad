/*
 * Logs the errors for failed table lookups; a missing string key is reported only by the row
 * type's name.
 */
#include "framework/tables/TableTools.h"

#include "platform/engine/Log.h"

void TableTools::LogMissingID(int ID) { engine::LogError("找不到ID：" + std::to_string(ID)); }

void TableTools::LogMissingType(const std::string& typeName) {
    engine::LogError("Did not find the value of key is " + typeName);
}

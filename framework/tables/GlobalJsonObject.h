#pragma once
#include "framework/tables/JsonBase.h"

namespace TZ {

// One global parameter: stringID names it, param1 holds its value.
struct GlobalJsonObject : JsonBase {
    std::string param1;
};
TZ_TABLE_ROW(GlobalJsonObject, param1)

}  // namespace TZ

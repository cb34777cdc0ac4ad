#pragma once
#include "framework/tables/JsonBase.h"
#include "framework/tables/PayType.h"

namespace TZ {

// One product of the purchase table (stringID is the product id), with its
// prices in US dollars, yen, reais and dong.
struct ResumePayJsonObject : JsonBase {
    PayType ProductType{};
    float Dollar = 0;
    float JPY = 0;
    float BRL = 0;
    float VND = 0;
};
TZ_TABLE_ROW(ResumePayJsonObject, ProductType, Dollar, JPY, BRL, VND)

}  // namespace TZ

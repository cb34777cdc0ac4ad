/*
 * Maps product ids to shop titles by exact match; gold packs get fixed digits that do not depend
 * on the language.
 */
#include "game/meta/ProductTitle.h"

#include "framework/utils/Tools.h"

std::string ProductTitle(const std::string& productId) {
    if (productId == "unlock_50_clothing") return TZ::Tools::GetLanguage(10106);
    if (productId == "remove_interstitial_ad") return TZ::Tools::GetLanguage(10107);
    if (productId == "special_gift") return TZ::Tools::GetLanguage(10113);
    if (productId == "buy_few_coin") return "1000";
    if (productId == "buy_many_coin") return "2500";
    return "";
}

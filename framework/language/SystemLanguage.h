#pragma once
#include <string_view>

namespace TZ {

// The device languages the game tells apart, in our own numbering: the row
// of "Table/default_language" for a device language is its number + 1, and
// each row names its language in "systemLanguage" (a data check keeps the
// two in step). English is 10, so row 11.
enum class SystemLanguage {
    Portuguese = 0,
    Spanish = 1,
    Indonesian = 2,
    Vietnamese = 3,
    Thai = 4,
    Japanese = 5,
    Arabic = 6,
    Russian = 7,
    German = 8,
    French = 9,
    English = 10,
    Korean = 11,
    ChineseSimplified = 12,
    ChineseTraditional = 13,
    Unknown = 14,
};

// The name as the host reports it ("English", "ChineseSimplified").
std::string_view NameOf(SystemLanguage language);
// Unknown for a name we do not tell apart.
SystemLanguage SystemLanguageFromName(std::string_view name);
// The device's language, from the host's utility class.
SystemLanguage DeviceSystemLanguage();

}  // namespace TZ

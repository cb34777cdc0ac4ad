/*
 * Converts between the host's language names and the enumeration through one array, indexed by the
 * enumeration's number.
 */
#include "framework/language/SystemLanguage.h"

#include <array>

#include "framework/utils/HostClasses.h"
#include "platform/host/Bridge.h"

namespace TZ {
namespace {

// Sized from Unknown, so that must stay the last enumerator, and the names must keep the
// enumeration's order.
constexpr std::array<std::string_view, static_cast<size_t>(SystemLanguage::Unknown) + 1> kNames = {
    "Portuguese", "Spanish", "Indonesian", "Vietnamese", "Thai",   "Japanese",          "Arabic", "Russian",
    "German",     "French",  "English",    "Korean",     "ChineseSimplified", "ChineseTraditional", "Unknown",
};

}  // namespace

// No range check: the argument must be a declared enumerator.
std::string_view NameOf(SystemLanguage language) { return kNames[static_cast<size_t>(language)]; }

// The match is exact, including case: "French" sits at index 9 and gives French, while "french"
// gives Unknown.
SystemLanguage SystemLanguageFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<SystemLanguage>(i);
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() {
    return SystemLanguageFromName(host::Bridge::Get().CallString(kHostUtilsClass, "getSystemLanguage"));
}

}  // namespace TZ

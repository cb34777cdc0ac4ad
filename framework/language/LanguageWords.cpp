/*
 * Builds label lines and counted phrases from the current language's text rows, with the plural
 * choice made by language table name.
 */
#include "framework/language/LanguageWords.h"

#include "framework/language/CommonData.h"
#include "framework/utils/Tools.h"

namespace TZ::LanguageWords {

namespace {

constexpr int kLabelColon = 10015;  // language ids: 10015

// Languages whose singular also covers 0 ("0 tour", "0 giro").
bool SingularIncludesZero(const std::string& languageName) {
    return languageName == "language_French" || languageName == "language_Portuguese";
}

}  // namespace

std::string LabelLine(int labelId, const std::string& value) {
    return Tools::GetLanguage(labelId) + Tools::GetLanguage(kLabelColon) + value;
}

// One is singular everywhere; 0 is singular in French and Portuguese but plural in English. Other
// counts take the plural.
bool IsSingular(const std::string& languageName, int count) {
    return count == 1 || (count == 0 && SingularIncludesZero(languageName));
}

std::string CountText(int oneId, int otherId, int count) {
    const bool one = IsSingular(CommonData::Instance().LanguageName(), count);
    std::string text = Tools::GetLanguage(one ? oneId : otherId);
    // Replaces the first "{0}" only, 3 characters long: "{0} days" with 5 gives "5 days". A text
    // without it is returned unchanged.
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(count));
    return text;
}

}  // namespace TZ::LanguageWords

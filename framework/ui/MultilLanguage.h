#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The language list asset. The running game reads its languages from the
// language tables instead.
struct MultiLanguageItem {
    std::string languageName;
    std::string languagePath;
};

struct MultilLanguage {
    std::string currentLanguage = "中文";
    std::string currentLanguagePath;
    std::vector<MultiLanguageItem> Config;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MultiLanguageItem, languageName, languagePath)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MultilLanguage, currentLanguage, currentLanguagePath, Config)

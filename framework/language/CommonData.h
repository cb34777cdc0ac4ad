#pragma once
#include <string>

#include "framework/tables/LanguageInfoJsonObject.h"
#include "framework/tables/LanguageJsonObject.h"
#include "framework/tables/ResumePayJsonObject.h"
#include "framework/tables/TableMap.h"
#include "framework/utils/SingleTon.h"

namespace TZ {

// The framework's shared data: the interface languages, the purchase
// prices, the texts of the current language and a few advertising pacing
// values. Filled by Init, the first framework start step.
class CommonData : public SingleTon<CommonData> {
public:
    static constexpr int kEnglishRow = 11;  // English is device language 10

    std::string languageName;
    bool langImageFlag = false;
    TableMap<int, LanguageInfoJsonObject> LanguageTable;
    TableMap<std::string, ResumePayJsonObject> ResumePayTable;
    TableMap<int, LanguageJsonObject> LanguageData;
    TableMap<int, LanguageJsonObject> USLanguage;
    bool analyzeCountry = false;
    bool UnlockAllBannerAds = false;
    bool UnlockAllInsertAds = false;
    bool UnlockAllStimulateAds = false;
    bool canPlayInsert = true;
    float insertTimer = 0;
    float repetitiontime = 2;
    float adstime = 0;
    bool adsrequire = true;
    float inserttime = 0;
    bool insertrequire = true;

    // The start step: tables, then the save file and the language.
    void Init();
    void InitCommonTable();
    void initGlobleData();
    // The saved "LanguageName" when it is one of the listed languages, else
    // the device language's table; then loads its texts.
    void InitDefaultLanguage();

    const std::string& LanguageName() const { return languageName; }
    // The language switch: loads the new texts first and only then swaps
    // them in and saves the choice. False, with nothing changed, when the
    // name is not listed in "Table/default_language" or its table has no
    // texts.
    bool SetLanguageName(const std::string& name);

    // Which picture set to use: false for the two Chinese languages.
    bool LangImageFlag();

    // Nullable: null when the current language has no text `id`.
    const std::string* FindText(int id) const;
    // The device language's table name, falling back to English, then to the
    // first row. Empty only when the language list is empty.
    std::string DefaultLanguageName() const;
    bool IsListedLanguage(const std::string& name) const;
};

}  // namespace TZ

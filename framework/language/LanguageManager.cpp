#include "framework/language/LanguageManager.h"

#include "framework/language/CommonData.h"
#include "framework/tables/TableManager.h"

namespace TZ {

void LanguageManager::Init() {
    CommonData& data = CommonData::Instance();
    // A second Init replaces the texts; loading on top would keep the old
    // language's rows, since a repeated id keeps the first.
    data.LanguageData.clear();
    data.USLanguage.clear();
    const std::string device = data.DefaultLanguageName();
    if (!device.empty()) TableManager::Instance().LoadTable("Table/" + device, data.LanguageData);
    if (const auto* english = data.LanguageTable.Find(CommonData::kEnglishRow))
        TableManager::Instance().LoadTable("Table/" + english->jsonName, data.USLanguage);
}

}  // namespace TZ

/*
 * Loads the language list and purchase table, chooses the interface language and holds its texts
 * for lookup. Init must fill the tables before it chooses, because both the device default and the
 * saved name are looked up in the language list. A later switch goes through the same list check,
 * then replaces name, texts and picture flag together.
 */
#include "framework/language/CommonData.h"

#include "framework/events/FrameworkInitSteps.h"
#include "framework/language/LanguageTexts.h"
#include "framework/language/SystemLanguage.h"
#include "framework/save/LocalDataManager.h"
#include "framework/tables/TableManager.h"
#include "framework/utils/Tools.h"
#include "platform/engine/Log.h"

namespace TZ {
namespace {

constexpr const char* kLanguageTable = "Table/default_language";
constexpr const char* kPurchaseTable = "Table/purchase";
constexpr const char* kLanguageNameKey = "LanguageName";

}  // namespace

void CommonData::Init() {
    InitCommonTable();
    initGlobleData();
    // Looks the instance up at each call: a scene switch replaces it.
    Tools::Instance().SetLanguageLookup([](int id) -> std::optional<std::string> {
        // Copies the text, since the pointer leads into a table that a language switch replaces.
        if (const std::string* text = CommonData::Instance().FindText(id)) return *text;
        return std::nullopt;
    });
}

void CommonData::InitCommonTable() {
    // The loader only adds; a second start step on the same instance reloads.
    LanguageTable.clear();
    ResumePayTable.clear();
    TableManager::Instance().LoadTable(kLanguageTable, LanguageTable);
    TableManager::Instance().LoadTable(kPurchaseTable, ResumePayTable);
}

void CommonData::initGlobleData() {
    // Must come first: the language choice reads the saved name from this manager.
    LocalDataManager::Instance().init();
    InitDefaultLanguage();
}

std::string CommonData::DefaultLanguageName() const {
    // Languages count from 0 and rows from 1: German is 8, so row 9. Unknown is 14 and asks for
    // row 15; without such a row, English is used.
    const int row = static_cast<int>(DeviceSystemLanguage()) + 1;
    if (const auto* info = LanguageTable.Find(row)) return info->jsonName;
    engine::LogWarning("no language row " + std::to_string(row) + " for the device language, using English");
    if (const auto* info = LanguageTable.Find(kEnglishRow)) return info->jsonName;
    if (const auto* first = LanguageTable.first()) return first->second.jsonName;
    engine::LogError(std::string("no languages in ") + kLanguageTable);
    return "";
}

bool CommonData::IsListedLanguage(const std::string& name) const {
    // The table is keyed by row number, so names need a scan. An empty name is never listed, even
    // if a row has a blank one.
    for (const auto& [id, info] : LanguageTable)
        if (!name.empty() && info.jsonName == name) return true;
    return false;
}

void CommonData::InitDefaultLanguage() {
    // The device default is set first, so it remains when the saved name is empty or unlisted.
    languageName = DefaultLanguageName();
    const std::string saved = LocalDataManager::Instance().ReadGlobleData(kLanguageNameKey, "");
    if (IsListedLanguage(saved))
        languageName = saved;
    else if (!saved.empty())
        engine::LogWarning("saved language " + saved + " is not one of ours, using " + languageName);
    LanguageData.clear();
    if (!languageName.empty()) LanguageData = LoadLanguageTexts(languageName);
    langImageFlag = LangImageFlag();
}

bool CommonData::SetLanguageName(const std::string& name) {
    if (!IsListedLanguage(name)) {
        engine::LogWarning("language " + name + " is not one of ours, kept " + languageName);
        return false;
    }
    // Loaded into a local, so a failure leaves the current name and texts untouched.
    auto texts = LoadLanguageTexts(name);
    if (texts.empty()) {
        engine::LogError("language " + name + " has no texts, kept " + languageName);
        return false;
    }
    languageName = name;
    LanguageData = std::move(texts);
    langImageFlag = LangImageFlag();
    // Uses the key InitDefaultLanguage reads, so the choice returns at the next start.
    LocalDataManager::Instance().SaveGlobleData(kLanguageNameKey, name);
    return true;
}

bool CommonData::LangImageFlag() {
    // Stores the flag as well as returning it, so it must run after languageName changes.
    langImageFlag = languageName != "language_Chinese" && languageName != "language_ChineseTraditional";
    return langImageFlag;
}

// The pointer is valid only until LanguageData is next cleared or replaced; copy the text to keep
// it.
const std::string* CommonData::FindText(int id) const {
    const auto* row = LanguageData.Find(id);
    return row ? &row->text : nullptr;
}

}  // namespace TZ

QUEN_FRAMEWORK_INIT_STEP(CommonData, "TZ.CommonData.Init", [] { TZ::CommonData::Instance().Init(); });

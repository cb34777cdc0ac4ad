// Data checks over the shipped language tables: they grow with the game, so
// these read the tables and the code as they are rather than fixed copies.
#include <gtest/gtest.h>

#include "framework/language/LanguageTexts.h"
#include "framework/language/SystemLanguage.h"
#include "framework/tables/JsonBase.h"
#include "framework/tables/TableManager.h"
#include "tests/framework/language/LanguageFixture.h"
#include "tests/framework/language/LanguageIdScan.h"

namespace {

using languagetest::LanguageFixture;

// A language row with the device language it documents.
struct DocumentedLanguageRow : TZ::JsonBase {
    // The name of the text table, as LoadLanguageTexts takes it.
    std::string jsonName;
    // The device language name, turned into the enum by SystemLanguageFromName.
    std::string systemLanguage;
};
// Names the fields to read for a row; ID is not listed because it comes from JsonBase.
TZ_TABLE_ROW(DocumentedLanguageRow, jsonName, systemLanguage)

// The fourteen interface languages, in the order of the settings list.
const std::vector<std::string> kInterfaceLanguages = {
    "language_English", "language_Portuguese", "language_Spanish", "language_Indonesia",  "language_Viet",
    "language_Thai",    "language_Japanese",   "language_Arab",    "language_Russian",    "language_German",
    "language_French",  "language_Korean",     "language_Chinese", "language_ChineseTraditional"};

class LanguageTablesTest : public ::testing::Test {
protected:
    // Declared first so that the runtime is up before the constructor body loads the table.
    LanguageFixture fx;
    std::vector<DocumentedLanguageRow> rows;
    LanguageTablesTest() { TZ::TableManager::Instance().LoadTable("Table/default_language", rows); }
};

TEST_F(LanguageTablesTest, EachInterfaceLanguageHasOneDeviceRowInOurNumbering) {
    std::set<std::string> names;
    for (const auto& row : rows) {
        const TZ::SystemLanguage device = TZ::SystemLanguageFromName(row.systemLanguage);
        EXPECT_NE(device, TZ::SystemLanguage::Unknown) << row.systemLanguage;
        // Row IDs are the enum value plus one: English is 10 in the enum and has row 11. An
        // inserted or reordered enum value would shift the IDs and fail here.
        EXPECT_EQ(row.ID, static_cast<int>(device) + 1) << row.systemLanguage;
        names.insert(row.jsonName);
    }
    EXPECT_EQ(names, std::set<std::string>(kInterfaceLanguages.begin(), kInterfaceLanguages.end()));
    // The set alone would hide a repeated language. Fifteen rows with one name twice still give
    // fourteen names, and only the row count shows the extra one.
    EXPECT_EQ(rows.size(), kInterfaceLanguages.size());
    EXPECT_EQ(TZ::NameOf(TZ::SystemLanguage::English), "English");
    EXPECT_EQ(static_cast<int>(TZ::SystemLanguage::English) + 1, 11);
}

TEST_F(LanguageTablesTest, EveryTableHasTheSameTextIdsAsEnglishAndNoEmptyText) {
    const auto english = TZ::LoadLanguageTexts("language_English");
    // With no English rows the first comparison below would check nothing and pass.
    ASSERT_FALSE(english.empty());
    for (const auto& name : kInterfaceLanguages) {
        const auto texts = TZ::LoadLanguageTexts(name);
        // The comparison runs both ways: this loop finds ids a language lacks, the next one finds
        // ids that English lacks.
        for (const auto& [id, row] : english) EXPECT_TRUE(texts.contains(id)) << name << " lacks " << id;
        for (const auto& [id, row] : texts) {
            EXPECT_TRUE(english.contains(id)) << name << " has " << id << " that English lacks";
            EXPECT_FALSE(row.text.empty()) << name << " " << id;
        }
    }
    // A line that cannot be read in any of the tables would leave no difference between their ids,
    // so the log is checked as well.
    EXPECT_FALSE(fx.logs.Contains(engine::LogLevel::Error, "table")) << "every line reads";
}

TEST_F(LanguageTablesTest, EveryIdTheCodeUsesIsInEveryTable) {
    // Maps each id to a file that names it, which the failure message below prints to show where a
    // missing text is needed.
    auto used = languagetest::LanguageIdsUnder(QUEN_SOURCE_DIR, {"framework", "game", "sdk", "content/Resources"});
    // The loading tips and the photo toast are chosen or sent by the framework.
    for (int id : {10086, 10087, 10088, 10089, 10090, 10111}) used.emplace(id, "framework");
    for (const auto& name : kInterfaceLanguages) {
        const auto texts = TZ::LoadLanguageTexts(name);
        for (const auto& [id, file] : used) EXPECT_TRUE(texts.contains(id)) << name << " lacks " << id << " used in " << file;
    }
}

TEST(LanguageIdScanTest, FindsEveryFormOfTheConvention) {
    const std::string text = R"(
        titleText->text = TZ::Tools::GetLanguage(10014);
        GardenTools::Instance().ShowToastTip(TZ::ToastType::LangID, 10111);
        {"type": "LanguageText", "langId": 10152}
        // language ids: 10086-10088, 10090
        GetLanguage(id);  // not a literal: named by a marker instead
    )";
    // The range adds 10086, 10087 and 10088, and the call with a variable adds nothing, which
    // leaves seven ids. A set makes the order of the forms in the text irrelevant.
    EXPECT_EQ(languagetest::LanguageIdsIn(text), (std::set<int>{10014, 10086, 10087, 10088, 10090, 10111, 10152}));
}

}  // namespace

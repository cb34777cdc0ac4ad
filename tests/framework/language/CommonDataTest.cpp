/*
 * Runs the CommonData singleton against the shipped content to check how the current language is
 * picked, saved and switched. A test first builds a LanguageFixture, which drops leftover
 * singletons and starts a runtime, then usually calls Init and reads the outcome through
 * LanguageName, LanguageData or Tools::GetLanguage. The singletons are global, so anything set on
 * them before the fixture exists would be lost. Tests that need another language list write an
 * overriding default_language table before Init reads it.
 */
#include "framework/language/CommonData.h"

#include <gtest/gtest.h>

#include "framework/events/FrameworkInitSteps.h"
#include "framework/language/LanguageManager.h"
#include "framework/save/LocalDataManager.h"
#include "framework/utils/Tools.h"
#include "tests/framework/language/LanguageFixture.h"

namespace {

using languagetest::LanguageFixture;
using TZ::CommonData;

struct DeviceCase {
    const char* device;
    const char* expected;
};

class DeviceLanguageTest : public ::testing::TestWithParam<DeviceCase> {};

// The empty saved name matters as much as the language: a device pick written to the save would
// count as the player's choice and win over the device at the next start.
TEST_P(DeviceLanguageTest, FirstLaunchUsesTheDeviceLanguageAndSavesNothing) {
    LanguageFixture fx(GetParam().device);
    CommonData::Instance().Init();
    EXPECT_EQ(CommonData::Instance().LanguageName(), GetParam().expected);
    EXPECT_FALSE(CommonData::Instance().LanguageData.empty());
    EXPECT_EQ(fx.SavedLanguageName(), "");
}

// Arabic maps to language_Arab, so the name has to come from the table and cannot be built from
// the device name. An unknown or empty device name ends at English.
INSTANTIATE_TEST_SUITE_P(Devices, DeviceLanguageTest,
                         ::testing::Values(DeviceCase{"English", "language_English"}, DeviceCase{"Thai", "language_Thai"},
                                           DeviceCase{"Arabic", "language_Arab"},
                                           DeviceCase{"ChineseTraditional", "language_ChineseTraditional"},
                                           DeviceCase{"Klingon", "language_English"}, DeviceCase{"", "language_English"}));

TEST(CommonDataTest, UnknownDeviceWithoutEnglishFallsBackToTheFirstRow) {
    LanguageFixture fx("Klingon");
    // Rows stand one JSON object per line with no comma between them. Neither row is English,
    // which has ID 11 in the shipped table, so the only fallback left is the first row, ID 6.
    fx.WriteTable("default_language", "[\n{\"ID\": 6, \"jsonName\": \"language_Japanese\"}\n{\"ID\": 7, \"jsonName\": \"language_Arab\"}\n]\n");
    CommonData::Instance().Init();
    EXPECT_EQ(CommonData::Instance().LanguageName(), "language_Japanese");
    EXPECT_TRUE(fx.logs.Contains("no language row 15"));
}

TEST(CommonDataTest, TheSavedChoiceWinsOverTheDeviceAfterARestart) {
    LanguageFixture fx("English");
    CommonData::Instance().Init();
    ASSERT_TRUE(CommonData::Instance().SetLanguageName("language_Japanese"));
    EXPECT_EQ(fx.SavedLanguageName(), "language_Japanese");

    // The device language changes before the restart so that the two sources disagree. If the save
    // were lost or ignored, the result would be Russian instead of Japanese.
    fx.host.settings().systemLanguage = "Russian";
    fx.Restart();
    CommonData::Instance().Init();
    EXPECT_EQ(CommonData::Instance().LanguageName(), "language_Japanese");
    EXPECT_EQ(TZ::Tools::GetLanguage(10111), "写真をアルバムに保存しました");
}

TEST(CommonDataTest, ASavedNameThatIsNotOneOfOurLanguagesIsIgnored) {
    LanguageFixture fx("German");
    CommonData::Instance().Init();
    // The names go straight into the save, past the checks of SetLanguageName, and
    // InitDefaultLanguage then has to refuse them and return to the device language.
    for (const std::string saved : {"../../secret", "global", "language_Klingon"}) {
        TZ::LocalDataManager::Instance().SaveGlobleData("LanguageName", saved);
        CommonData::Instance().InitDefaultLanguage();
        EXPECT_EQ(CommonData::Instance().LanguageName(), "language_German") << saved;
    }
    EXPECT_TRUE(fx.logs.Contains("is not one of ours"));
}

TEST(CommonDataTest, SwitchingReplacesTheTextsAndSavesTheChoice) {
    LanguageFixture fx;
    CommonData& data = CommonData::Instance();
    data.Init();
    ASSERT_TRUE(data.SetLanguageName("language_Russian"));
    ASSERT_TRUE(data.SetLanguageName("language_French"));
    EXPECT_EQ(data.LanguageName(), "language_French");
    EXPECT_EQ(TZ::Tools::GetLanguage(10111), "Photo enregistrée dans l'album");
    EXPECT_EQ(fx.SavedLanguageName(), "language_French");
    // A row left over from the Russian table would still show this word, so every row is searched
    // after the switch to French.
    for (const auto& [id, row] : data.LanguageData) EXPECT_EQ(row.text.find("Совет"), std::string::npos) << id;
}

TEST(CommonDataTest, ASwitchThatCannotLoadKeepsTheOldTexts) {
    LanguageFixture fx;
    // language_Missing is listed but has no table to load, while language_Thai has a table but is
    // not listed. The loop below therefore meets both reasons for a refusal.
    fx.WriteTable("default_language",
                  "[\n{\"ID\": 11, \"jsonName\": \"language_English\"}\n{\"ID\": 12, \"jsonName\": \"language_Missing\"}\n]\n");
    CommonData& data = CommonData::Instance();
    data.Init();
    const std::string before = TZ::Tools::GetLanguage(10086);
    for (const std::string name : {"language_Missing", "language_Thai" /* not listed here */, "", "../Table/language_Thai"}) {
        EXPECT_FALSE(data.SetLanguageName(name)) << name;
        EXPECT_EQ(data.LanguageName(), "language_English");
        EXPECT_EQ(TZ::Tools::GetLanguage(10086), before);
    }
    // A refused switch must not reach the save either, or the next start would ask for a language
    // that cannot load.
    EXPECT_EQ(fx.SavedLanguageName(), "");
}

TEST(CommonDataTest, UnknownTextIdsReadNoId) {
    LanguageFixture fx;
    // Without Init there are no texts yet, and the lookup answers with the same placeholder as for
    // an unknown id.
    EXPECT_EQ(TZ::Tools::GetLanguage(10086), "NO___Id") << "before the start step";
    CommonData::Instance().Init();
    EXPECT_EQ(TZ::Tools::GetLanguage(10086), "Tip: Pick a category at the bottom to see more items.");
    EXPECT_EQ(TZ::Tools::GetLanguage(99999), "NO___Id");
    EXPECT_EQ(TZ::Tools::GetLanguage(-1), "NO___Id");
}

TEST(CommonDataTest, LangImageFlagIsFalseOnlyForTheChineseLanguages) {
    LanguageFixture fx;
    CommonData& data = CommonData::Instance();
    data.Init();
    const std::pair<const char*, bool> cases[] = {{"language_Chinese", false},
                                                  {"language_ChineseTraditional", false},
                                                  {"language_English", true},
                                                  {"language_Korean", true}};
    for (const auto& [name, flag] : cases) {
        ASSERT_TRUE(data.SetLanguageName(name));
        EXPECT_EQ(data.LangImageFlag(), flag) << name;
        // The method and the public field are compared separately, since code may read either one
        // and both must follow a switch.
        EXPECT_EQ(data.langImageFlag, flag) << name;
    }
}

TEST(CommonDataTest, LoadsThePurchaseTableAndIsTheFirstFrameworkStep) {
    LanguageFixture fx;
    CommonData::Instance().Init();
    EXPECT_EQ(CommonData::Instance().LanguageTable.size(), 14u);
    EXPECT_TRUE(CommonData::Instance().ResumePayTable.contains("unlock_50_clothing"));
    // Only the name registered in the slot is checked here; the step itself is not run.
    const auto& step = TZ::FrameworkInitSteps::Get(TZ::FrameworkInitSlot::CommonData);
    EXPECT_EQ(step.name, "TZ.CommonData.Init");
}

TEST(LanguageManagerTest, AddsTheDeviceTextsAndTheEnglishOnes) {
    LanguageFixture fx("Korean");
    CommonData& data = CommonData::Instance();
    // Only the common tables are loaded, not the whole Init, because LanguageManager::Init is the
    // call under test. It has to fill LanguageData with Korean and USLanguage with English.
    data.InitCommonTable();
    TZ::LanguageManager::Instance().Init();
    ASSERT_TRUE(data.LanguageData.Find(10111));
    EXPECT_EQ(data.LanguageData.Find(10111)->text, "사진이 앨범에 저장되었습니다");
    ASSERT_TRUE(data.USLanguage.Find(10111));
    EXPECT_EQ(data.USLanguage.Find(10111)->text, "Photo saved to the album");
    // The fixture resets CommonData and Tools but not LanguageManager, so this test drops that
    // instance itself.
    TZ::LanguageManager::SetInstance(nullptr);
}

}  // namespace

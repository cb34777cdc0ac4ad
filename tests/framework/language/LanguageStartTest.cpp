#include <gtest/gtest.h>

#include "framework/language/CommonData.h"
#include "framework/save/LocalDataManager.h"
#include "framework/utils/Tools.h"
#include "tests/support/GameHarness.h"

namespace {

// The whole game: the launcher's first framework step picks the language.
TEST(LanguageStartTest, TheLauncherLoadsTheDeviceLanguageAndASavedChoiceWinsNextTime) {
    TZ::CommonData::SetInstance(nullptr);
    testing_support::HarnessOptions options;
    options.host.systemLanguage = "Thai";
    testing_support::GameHarness game(options);
    game.step(2);
    EXPECT_EQ(TZ::CommonData::Instance().LanguageName(), "language_Thai");
    EXPECT_EQ(TZ::Tools::GetLanguage(10111), "บันทึกรูปภาพลงในอัลบั้มแล้ว");

    ASSERT_TRUE(TZ::CommonData::Instance().SetLanguageName("language_Arab"));
    game.step();  // the save reaches storage at the end of the frame
    TZ::CommonData::SetInstance(nullptr);
    TZ::LocalDataManager::SetInstance(nullptr);
    game.restart();
    game.step(2);
    EXPECT_EQ(TZ::CommonData::Instance().LanguageName(), "language_Arab");
    EXPECT_EQ(TZ::Tools::GetLanguage(10111), "تم حفظ الصورة في الألبوم");
}

}  // namespace

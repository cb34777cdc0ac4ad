/*
 * Drives the settings window by taps from the home screen and checks its effect on the rest of the
 * game: the volumes, the language of the open screens and the pages the host is asked to open. A
 * test first goes home and then opens the settings, in that order, because the button for them
 * sits on the home screen. What has to outlast a launch is checked after a restart, in the
 * managers' values or in the reopened window. The last test starts a new game for each host
 * configuration and clears the shared state between them.
 */
#include <gtest/gtest.h>

#include "framework/language/CommonData.h"
#include "framework/language/LanguageTexts.h"
#include "framework/panels/ToastTip.h"
#include "framework/ui/GardenTools.h"
#include "game/meta/MusicManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tests/game/contest/HomeFixture.h"

namespace {

const std::string kSet = "CanvasRoot/CanvasWindows/SetPanel";

class SettingsTest : public home_test::HomeFixture {
protected:
    void OpenSettings() {
        game->tap(std::string(home_test::kMain) + "/top/setBtn");
        game->advance(0.3);
        // Stops this helper only; the calling test goes on after a failure here.
        ASSERT_NE(game->find(kSet), nullptr);
    }
    // The node must exist. One without an image or a sprite gives an empty string, which equals
    // none of the expected sprite names.
    std::string SpriteAt(const std::string& path) {
        auto* image = game->find(path)->GetComponent<engine::Image>();
        return image && image->sprite() ? image->sprite()->name : "";
    }
};

TEST_F(SettingsTest, MusicAndSoundSwitchesSurviveARestart) {
    GoHome();
    OpenSettings();
    EXPECT_EQ(SpriteAt(kSet + "/bg/musicBtn/spr"), "pop_set_btn_on");
    game->tap(kSet + "/bg/musicBtn");
    game->tap(kSet + "/bg/effectBtn");
    EXPECT_EQ(SpriteAt(kSet + "/bg/musicBtn/spr"), "pop_set_btn_off");
    EXPECT_EQ(SpriteAt(kSet + "/bg/effectBtn/spr"), "pop_set_btn_off");

    Restart();
    game->advance(0.5);
    // A restart doesn't lead straight back to the home screen, so the test taps through the start
    // screen and waits for a home button before it goes on.
    game->tap(home_test::kStartBg);
    ASSERT_TRUE(WaitShown(std::string(home_test::kMain) + "/ClickBan/bodyBtn"));
    // Read before the settings window is opened again, so the saved switches must take effect
    // without its help.
    EXPECT_EQ(MusicManager::Instance().GetMusicVolume(), 0);
    EXPECT_EQ(MusicManager::Instance().GetSoundVolume(), 0);
    OpenSettings();
    EXPECT_EQ(SpriteAt(kSet + "/bg/musicBtn/spr"), "pop_set_btn_off");
    game->tap(kSet + "/bg/musicBtn");
    game->tap(kSet + "/bg/effectBtn");
    // Switching back on gives each channel its own level: half for music, full for sound.
    EXPECT_FLOAT_EQ(MusicManager::Instance().GetMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(MusicManager::Instance().GetSoundVolume(), 1);
    EXPECT_EQ(SpriteAt(kSet + "/bg/effectBtn/spr"), "pop_set_btn_on");
}

TEST_F(SettingsTest, EachLanguageRelabelsTheOpenScreensAndMovesTheCheck) {
    GoHome();
    OpenSettings();
    EXPECT_FALSE(game->find(kSet + "/bg/languageScroll")->activeSelf()) << "the list starts folded";
    // Unfolds the list, whose rows are tapped in the loop below.
    game->tap(kSet + "/bg/languageBtn");
    const std::string rows = kSet + "/bg/languageScroll/Viewport/Content";
    // The position in this array is the number in the row's node name, so the order must follow
    // the list on screen: row 6 is Japanese, row 12 Chinese.
    const char* keys[] = {"language_English", "language_Portuguese", "language_Spanish", "language_Indonesia", "language_Viet",
                          "language_Thai", "language_Japanese", "language_Arab", "language_Russian", "language_German",
                          "language_French", "language_Korean", "language_Chinese", "language_ChineseTraditional"};
    // Counting down ends on row 0, English, so the tap on row 6 after the loop is a real change
    // for the restart to keep.
    for (int i = 13; i >= 0; --i) {
        game->tap(rows + "/language_" + std::to_string(i));
        // The expected words come straight from the language's own texts, so they don't depend on
        // what the screens made of the choice.
        const auto texts = TZ::LoadLanguageTexts(keys[i]);
        EXPECT_EQ(TZ::CommonData::Instance().LanguageName(), keys[i]);
        EXPECT_EQ(TextAt(kSet + "/bg/title/Text"), texts.Find(10014)->text) << keys[i];
        EXPECT_EQ(TextAt(kSet + "/bg/poBtn/Text"), texts.Find(18111)->text) << keys[i];
        // This label belongs to the home screen behind the window, which must change its language
        // without being opened again.
        EXPECT_EQ(TextAt(std::string(home_test::kMain) + "/down/dressBtn/Text"), texts.Find(10006)->text) << keys[i];
        // Looks at all 14 check marks after each tap, so a mark left on the previous row fails as
        // well as one missing from the new row.
        for (int j = 0; j < 14; ++j)
            EXPECT_EQ(game->find(rows + "/language_" + std::to_string(j) + "/Checkmark")->activeSelf(), i == j) << i << " " << j;
    }
    game->tap(rows + "/language_6");
    Restart();
    EXPECT_EQ(TZ::CommonData::Instance().LanguageName(), "language_Japanese") << "the choice is kept";
}

TEST_F(SettingsTest, TheLegalPagesComeFromThePublisherAndNoEmailShowsWithoutOne) {
    GoHome();
    OpenSettings();
    // The address line is hidden by a scale of zero, so the test looks at its scale and not at its
    // active flag.
    EXPECT_EQ(game->find(kSet + "/bg/email")->localScale().x, 0);
    // This button opens the user agreement, whatever its name suggests, and poBtn opens the
    // privacy policy.
    game->tap(kSet + "/bg/feedBackBtn");
    game->tap(kSet + "/bg/poBtn");
    EXPECT_EQ(game->host().Calls("openUserAgreement").size(), 1u);
    EXPECT_EQ(game->host().Calls("openPrivacyPolicy").size(), 1u);
    EXPECT_EQ(game->find("CanvasRoot/CanvasWindows/FeedBackPanel"), nullptr) << "no feedback form from here";
    game->tap(kSet + "/bg/closeBtn");
    game->advance(0.5);
    EXPECT_EQ(game->find(kSet), nullptr);
}

// The legal buttons open the pages the host's configuration names, in the
// desktop's browser as links do; with no address a toast says so.
TEST_F(SettingsTest, TheLegalButtonsOpenTheConfiguredPagesOrSayThereIsNone) {
    struct Case {
        const char* agreement;
        const char* privacy;
    };
    for (const Case& c : {Case{"https://example.org/terms", "https://example.org/privacy"}, Case{"", ""}}) {
        testing_support::HarnessOptions options;
        options.host.userAgreementUrl = c.agreement;
        options.host.privacyPolicyUrl = c.privacy;
        // The toast lists live in this shared object. A new one for each pass starts the count
        // below from nothing.
        GardenTools::SetInstance(nullptr);
        GoHome(options);
        OpenSettings();
        // Drops the calls recorded on the way to this window, so that only those of the two taps
        // are compared.
        game->host().ClearJournal();
        game->tap(kSet + "/bg/feedBackBtn");
        game->tap(kSet + "/bg/poBtn");
        game->advance(0.2);
        std::vector<std::string> opened;
        for (const auto& call : game->host().Calls("OpenURL")) opened.push_back(std::get<std::string>(call.args.at(0)));
        int toasts = 0;
        // A toast is either on screen or still waiting for its turn. Two quick taps can leave one
        // in each list, so the count adds up both.
        for (auto& tip : GardenTools::Instance().toastTipList)
            if (tip->isShow && tip->text && tip->text->text() == "This page is not available") ++toasts;
        for (auto& waiting : GardenTools::Instance().toastTipStringList)
            if (waiting == "This page is not available") ++toasts;
        if (*c.agreement) {
            EXPECT_EQ(opened, (std::vector<std::string>{c.agreement, c.privacy}));
            EXPECT_EQ(toasts, 0);
        } else {
            EXPECT_TRUE(opened.empty());
            EXPECT_EQ(toasts, 2) << "one for each button";
        }
        // The game goes before the state it shares is reset, and the next pass then boots with its
        // own options.
        game.reset();
        dress_test::ResetGameState();
        GardenTools::SetInstance(nullptr);
    }
}

}  // namespace

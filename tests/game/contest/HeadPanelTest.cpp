/*
 * Drives the profile window and the head choice by taps from the home screen, then compares their
 * texts, sprites and cell states with what is expected. The tests write to shared singletons
 * (MainData, CurrencyData, HexloSDKControl) once the home screen is up and before the window that
 * shows the value opens. The head choice is reached through a button inside the profile, so
 * OpenProfile comes first.
 */
#include <gtest/gtest.h>

#include "framework/events/EventCenter.h"
#include "game/contest/HeadPanel.h"
#include "game/contest/MainData.h"
#include "game/meta/CurrencyData.h"
#include "platform/engine/Node.h"
#include "sdk/facade/HexloSDKControl.h"
#include "platform/engine/ui/Image.h"
#include "tests/game/contest/HomeFixture.h"

namespace {

const std::string kProfile = "CanvasRoot/CanvasWindows/HeadPanel";
// A sibling of the profile under the same canvas node, not its child, so either window can be
// looked up without the other.
const std::string kChoice = "CanvasRoot/CanvasWindows/ChooseHeadPanel";

// Listener target that counts how often its event is raised.
struct Counter {
    int n = 0;
    void Hit() { ++n; }
};

class HeadPanelTest : public home_test::HomeFixture {
protected:
    // Needs the home screen to be up, since it taps a button there. The short wait gives the
    // window time to appear before it is searched.
    void OpenProfile() {
        game->tap(std::string(home_test::kMain) + "/top/roleBan");
        game->advance(0.3);
    }
    // The path must name an existing node. A node without an Image, or an Image without a sprite,
    // gives an empty string, so the comparison fails with a readable message.
    std::string SpriteAt(const std::string& path) {
        auto* image = game->find(path)->GetComponent<engine::Image>();
        return image && image->sprite() ? image->sprite()->name : "";
    }
};

TEST(HeadPanelWinRate, IsWinsPerHundredTruncated) {
    struct Case {
        int wins, sessions, rate;
    };
    // 3 wins in 7 contests is 42.86 and must give 42, not 43. Zero sessions give 0 even with 2
    // wins recorded. Only the first element names Case, because the list's element type is deduced
    // from it.
    for (const Case& c : {Case{0, 0, 0}, {0, 9, 0}, {3, 7, 42}, {7, 7, 100}, {1, 3, 33}, {2, 0, 0}})
        EXPECT_EQ(HeadPanel::WinRate(c.wins, c.sessions), c.rate) << c.wins << "/" << c.sessions;
}

TEST_F(HeadPanelTest, TheProfileShowsTheContestRecord) {
    GoHome();
    OrvikMainData& record = MainData::GetInstance().Orvik_MainData;
    // Three different numbers, so a value shown under the wrong label fails. They are set before
    // the window opens.
    record.sessionNum = 7;
    record.winNum = 3;
    record.hignLikeNum = 912;
    OpenProfile();
    ASSERT_NE(game->find(kProfile), nullptr);
    const std::string lines = kProfile + "/bg/TextBan/bg";
    EXPECT_EQ(TextAt(lines + "/winBan2/allText"), "Win rate: 42%");
    EXPECT_EQ(TextAt(lines + "/winBan1/allText"), "Contests: 7");
    EXPECT_EQ(TextAt(lines + "/winBan1/sessionText"), "Wins: 3");
    EXPECT_EQ(TextAt(lines + "/winBan2/hignText"), "Best score: 912");
    EXPECT_EQ(TextAt(lines + "/HeadBan/roleName/Text"), "Player");
    EXPECT_EQ(TextAt(kProfile + "/bg/title/Text"), "Profile");
}

// The player picks a language in the settings, then opens the profile and
// the head choice: the default name, the colon and both titles are that
// language's own.
TEST_F(HeadPanelTest, TheProfileAndHeadChoiceSpeakTheChosenLanguage) {
    struct Case {
        int cell;  // the settings list's language cell
        const char* name;
        // The colon is checked along with the word: French has a no-break space before it, the
        // Japanese and Chinese rows use the full-width colon, and the Arabic and English rows the
        // plain one.
        const char* hearts;
        const char* profileTitle;
        const char* choiceTitle;
    };
    GoHome();
    // All rows run in one game session, each switching from the language before it. English comes
    // last, so the change back to it is covered too.
    for (const Case& c : {Case{10, "Joueur", "Cœurs\u00a0: 0", "Profil", "Choisir un avatar"},
                          {6, "プレイヤー", "ハート：0", "プロフィール", "アイコンを選ぶ"},
                          {7, "لاعب", "القلوب: 0", "الملف الشخصي", "اختر صورتك الرمزية"},
                          {12, "玩家", "爱心：0", "个人信息", "选择头像"},
                          {0, "Player", "Hearts: 0", "Profile", "Choose avatar"}}) {
        SCOPED_TRACE(c.name);
        game->tap(std::string(home_test::kMain) + "/top/setBtn");
        game->advance(0.3);
        game->tap("CanvasRoot/CanvasWindows/SetPanel/bg/languageBtn");
        game->tap("CanvasRoot/CanvasWindows/SetPanel/bg/languageScroll/Viewport/Content/language_" + std::to_string(c.cell));
        game->tap("CanvasRoot/CanvasWindows/SetPanel/bg/closeBtn");
        game->advance(0.5);
        // Every row expects a count of 0, so the number is fixed before the profile opens.
        CurrencyData::GetInstance().heartNum = 0;
        OpenProfile();
        EXPECT_EQ(TextAt(kProfile + "/bg/TextBan/bg/HeadBan/roleName/Text"), c.name);
        EXPECT_EQ(TextAt(kProfile + "/bg/TextBan/bg/heartText"), c.hearts);
        EXPECT_EQ(TextAt(kProfile + "/bg/title/Text"), c.profileTitle);
        game->tap(kProfile + "/bg/TextBan/bg/HeadBan/headBtn");
        game->advance(0.3);
        EXPECT_EQ(TextAt(kChoice + "/bg/title/Text"), c.choiceTitle);
        // Both windows are closed, the upper one first, because the next pass begins with a tap on
        // the home screen's settings button.
        game->tap(kChoice + "/bg/closeBtn");
        game->advance(0.5);
        game->tap(kProfile + "/bg/closeBtn");
        game->advance(0.5);
    }
}

TEST_F(HeadPanelTest, ChoosingAHeadSavesItAndEveryHeadPictureFollows) {
    GoHome();
    OpenProfile();
    game->tap(kProfile + "/bg/TextBan/bg/HeadBan/headBtn");
    game->advance(0.3);
    const std::string cells = kChoice + "/bg/ChooseScroll/Viewport/Content";
    ASSERT_NE(game->find(cells), nullptr);
    EXPECT_EQ(game->find(cells)->childCount(), 22u);

    Counter events;
    // Registered only now, so the count covers just the two taps below. The listener points at a
    // local and must be removed before the test returns; the checks in between are EXPECTs, which
    // do not return early.
    TZ::EventCenter::AddListener(EventType::UpdateHeadImage, &events, &Counter::Hit);
    game->tap(cells + "/head_1");  // the head already chosen
    EXPECT_EQ(events.n, 0);
    game->tap(cells + "/head_9");
    EXPECT_EQ(events.n, 1);
    TZ::EventCenter::RemoveListener(EventType::UpdateHeadImage, &events, &Counter::Hit);

    EXPECT_EQ(MainData::GetInstance().Orvik_MainData.headID, 9);
    // The home screen, the profile and the choice window are all still open, so their pictures
    // must change in place, without being reopened.
    for (const std::string& path : {std::string(home_test::kMain) + "/top/roleBan/spr", kProfile + "/bg/TextBan/bg/HeadBan/spr",
                                    kChoice + "/bg/HeadBan/head/spr"})
        EXPECT_EQ(SpriteAt(path), "head_9") << path;

    // The check above sees only the value in memory; the one after the restart shows that it was
    // stored.
    Restart();
    EXPECT_EQ(MainData::GetInstance().Orvik_MainData.headID, 9) << "saved";
}

// With the publisher's switch "shms" at "0" the heads 7 and 18 to 22 are not
// offered; with "1" every head is.
TEST_F(HeadPanelTest, TheSwitchOffHidesHeadsSevenAndEighteenToTwentyTwo) {
    for (const char* shms : {"0", "1"}) {
        SCOPED_TRACE(shms);
        GoHome();
        // Written straight to the SDK object after the home screen is up, and before the choice
        // window opens.
        HexloSDKControl::Instance().Shms = shms;
        OpenProfile();
        game->tap(kProfile + "/bg/TextBan/bg/HeadBan/headBtn");
        game->advance(0.3);
        const std::string cells = kChoice + "/bg/ChooseScroll/Viewport/Content";
        for (int head = 1; head <= 22; ++head) {
            engine::Node* cell = game->find(cells + "/head_" + std::to_string(head));
            // A withheld head still has its cell; the cell is only inactive. The child count
            // therefore cannot show whether the switch works.
            ASSERT_NE(cell, nullptr) << head;
            const bool kept = head == 7 || head >= 18;
            // With "0", head 7 must be inactive and head 8 active; with "1" both are active. The
            // switch is wrapped in std::string so that its text is compared, not its pointer.
            EXPECT_EQ(cell->activeSelf(), std::string(shms) == "1" || !kept) << head;
        }
        // The harness goes first and the global state is reset after it, so the second pass does
        // not inherit the first one's switch.
        game.reset();
        dress_test::ResetGameState();
    }
}

TEST_F(HeadPanelTest, CloseButtonsCloseTheirWindowOnly) {
    GoHome();
    OpenProfile();
    game->tap(kProfile + "/bg/TextBan/bg/HeadBan/headBtn");
    game->advance(0.3);
    game->tap(kChoice + "/bg/closeBtn");
    game->advance(0.5);
    // find also returns inactive nodes, as the hidden head cells show, so null here means the
    // window has left the tree and is not merely hidden.
    EXPECT_EQ(game->find(kChoice), nullptr);
    EXPECT_NE(game->find(kProfile), nullptr);
    game->tap(kProfile + "/bg/closeBtn");
    game->advance(0.5);
    EXPECT_EQ(game->find(kProfile), nullptr);
    EXPECT_NE(game->find(home_test::kMain), nullptr);
}

// The publisher's content switch "shms", as the host's configuration gives
// it: heads 7 and 18 to 22 are offered only when it is "1".
TEST_F(HeadPanelTest, HeadsSevenAndEighteenToTwentyTwoAreOfferedOnlyWithTheContentSwitchOn) {
    for (const char* shms : {"0", "1"}) {
        SCOPED_TRACE(std::string("shms ") + shms);
        game.reset();
        dress_test::ResetGameState();
        testing_support::HarnessOptions options;
        // The switch goes in through the host's configuration before the game starts, so this also
        // covers its way from there to the head list, which the test that sets Shms directly
        // skips.
        options.host.config = {{"shms", shms}};
        GoHome(options);
        OpenProfile();
        game->tap(kProfile + "/bg/TextBan/bg/HeadBan/headBtn");
        game->advance(0.3);
        const std::string cells = kChoice + "/bg/ChooseScroll/Viewport/Content/head_";
        for (int head = 1; head <= 22; ++head) {
            const bool kept = head == 7 || head >= 18;
            ASSERT_NE(game->find(cells + std::to_string(head)), nullptr) << head;
            EXPECT_EQ(game->find(cells + std::to_string(head))->activeSelf(), !kept || std::string(shms) == "1") << head;
        }
    }
}

}  // namespace

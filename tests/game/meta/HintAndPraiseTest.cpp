/*
 * Opens the hint and rating pop-ups in a started game, taps one of their controls and checks what
 * the answer leaves behind: the guide step, the open screens and the saved flag. The hint tests
 * pass a function type when opening the panel, and game time must run after a tap before the
 * result can be read. A test that loops over cases drops the game and resets the state after each
 * pass, so the next Boot starts from a new player.
 */
#include <gtest/gtest.h>

#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "framework/utils/Tools.h"
#include "game/dress/GameData.h"
#include "game/meta/FunctionNameType.h"
#include "game/meta/GuideManager.h"
#include "platform/engine/Node.h"
#include "tests/game/contest/HomeFixture.h"

namespace {

const std::string kHint = "CanvasRoot/CanvasWindows/HintPanel";

class HintAndPraiseTest : public home_test::HomeFixture {
protected:
    // A failed ASSERT here marks the test as failed but returns from this helper alone, so the
    // caller runs on.
    void OpenHint(FunctionNameType type) {
        TZ::PanelController::Instance().Open("HintPanel", {type});
        game->advance(0.1);
        ASSERT_NE(game->find(kHint), nullptr);
    }
};

TEST_F(HintAndPraiseTest, YesCompletesTheGuideOfItsScreenAndGoesHome) {
    struct Case {
        FunctionNameType type;
        GuideConst guide;
        int text;
    };
    for (const Case& c : {Case{FunctionNameType::Dress, GuideConst::DressUp, 10056}, Case{FunctionNameType::PK, GuideConst::PK, 10034}}) {
        auto& h = Boot();
        h.advance(0.5);
        GuideManager& guides = GuideManager::GetInstance();
        // The guide ID names the last step completed. Setting it one below the wanted step makes
        // StartGuide begin exactly that step, and completing it raises the ID to the step itself.
        guides.SetGuideID(static_cast<int>(c.guide) - 1);
        guides.StartGuide();
        ASSERT_TRUE(guides.CheckCurrentGuide(c.guide));
        OpenHint(c.type);
        EXPECT_EQ(TextAt(kHint + "/bg/Text"), TZ::Tools::GetLanguage(c.text));
        h.tap(kHint + "/bg/yesBtn");
        h.tap(kHint + "/bg/yesBtn");  // one answer counts
        h.advance(3);
        EXPECT_EQ(guides.GetGuideID(), static_cast<int>(c.guide));
        EXPECT_EQ(h.find(kHint), nullptr);
        EXPECT_NE(h.find(home_test::kMain), nullptr) << "home again";
        game.reset();
        dress_test::ResetGameState();
    }
}

TEST_F(HintAndPraiseTest, NoAndCloseStayAndCompleteNothing) {
    for (const char* button : {"/bg/noBtn", "/bg/closeBtn"}) {
        auto& h = Boot();
        h.advance(0.5);
        // Taken as a baseline after booting, since the test sets no guide step of its own.
        const int before = GuideManager::GetInstance().GetGuideID();
        OpenHint(FunctionNameType::Dress);
        h.tap(kHint + button);
        h.advance(1.5);
        EXPECT_EQ(h.find(kHint), nullptr) << button;
        EXPECT_EQ(GuideManager::GetInstance().GetGuideID(), before) << button;
        EXPECT_EQ(h.find(home_test::kMain), nullptr) << button;
        game.reset();
        dress_test::ResetGameState();
    }
}

TEST_F(HintAndPraiseTest, AnyStarClosesTheRatingAndItIsSavedAsSeen) {
    auto& h = GoHome();
    TZ::PanelController::Instance().Open("PraisePanel");
    h.advance(0.1);
    const std::string praise = "CanvasRoot/CanvasWindows/PraisePanel";
    EXPECT_EQ(TextAt(praise + "/aniBan/Title/Text"), TZ::Tools::GetLanguage(10059));
    h.tap(praise + "/aniBan/Star/star_3");
    h.advance(0.5);
    EXPECT_EQ(h.find(praise), nullptr);
    EXPECT_TRUE(GameData::GetInstance().isPareseed);
    // The fallback is false, so a true here must come from the store and not from a missing key.
    EXPECT_TRUE(TZ::LocalDataManager::Instance().ReadGlobleData("Orvik_isPareseed", false));
}

}  // namespace

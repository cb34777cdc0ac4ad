/*
 * Boots the game with rendering on, walks through the contest screens in one long run and, after
 * each has settled, counts the distinct colours in a block of the frame. A part that draws nothing
 * leaves a nearly flat block, which falls below its threshold. The steps share one harness, so
 * each tap, opening or wait depends on the state left by the step before it.
 */
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/panels/PanelController.h"
#include "game/contest/PKData.h"
#include "platform/render/Renderer.h"
#include "tests/game/contest/ContestFixture.h"

namespace {

// Each contest screen drawn offscreen, as the player reaches it.
class ContestScreensRenderTest : public contest_test::ContestFixture {
protected:
    // Distinct colours in a block given in screen pixels from the top left.
    size_t Colours(int x, int y, int w, int h) {
        std::vector<uint32_t> rgba;
        EXPECT_TRUE(game->game().renderer()->ReadPixels(0, 0, kW, kH, rgba));
        std::set<uint32_t> colours;
        // The block is clipped at the right and bottom edges only, so x and y must not be
        // negative. A block at x 300 with width 240 ends exactly at kW, 540.
        for (int j = y; j < y + h && j < kH; ++j)
            for (int i = x; i < x + w && i < kW; ++i) colours.insert(rgba[static_cast<size_t>(j) * kW + i]);
        return colours.size();
    }
    // QUEN_CONTEST_SHOTS names a folder to keep the pictures for a look.
    void Keep(const std::string& name) {
        // Without the variable nothing is written, and the colour checks run the same either way.
        if (const char* dir = std::getenv("QUEN_CONTEST_SHOTS"))
            game->game().Screenshot(std::filesystem::path(dir) / (name + ".png"));
    }
    static constexpr int kW = 540;
    static constexpr int kH = 960;
};

TEST_F(ContestScreensRenderTest, EveryContestScreenDrawsItsContent) {
    testing_support::HarnessOptions options;
    options.render = true;
    game = std::make_unique<testing_support::GameHarness>(options);
    pk().RandomRange = [this](int min, int maxExclusive) { return draws(min, maxExclusive); };
    auto& h = *game;
    h.advance(0.5);
    auto& panels = TZ::PanelController::Instance();

    panels.Open("ThemePanel");
    h.advance(6);
    Keep("theme");
    EXPECT_GT(Colours(60, 340, 420, 360), 100u) << "the scene picture in the strip";
    EXPECT_GT(Colours(40, 110, 460, 160), 100u) << "both heads";
    h.tap("CanvasRoot/CanvasWindows/ThemePanel/bg/down/startBtn");
    h.advance(0.5);
    Keep("loading");
    EXPECT_GT(Colours(60, 340, 420, 160), 100u) << "both heads on the cover";
    h.advance(3.2);

    // A plain opponent, so the result shows a win.
    SetNpcRows({{1, "0#2", 0}, {2, "0#2", 0}, {3, "0#2", 0}, {4, "0#2", 0}});
    // The win is expected as soon as the outfit is saved, before the wait screen opens, so the
    // opponent's rows have to be in place first.
    pk().SavePlayDressData(Outfit({71000201, 71000301, 71000553, 71000801}));
    EXPECT_TRUE(pk().isPlayerWin);
    panels.Open("PKWaitPanel");
    h.advance(1.5);
    Keep("wait");
    EXPECT_GT(Colours(150, 350, 240, 400), 60u) << "the player's character";
    EXPECT_GT(Colours(0, 0, kW, 200), 30u) << "the countdown";
    // No tap moves the contest on from here: time alone takes it from the wait to the score and
    // then to the end panel.
    h.advance(3);
    h.advance(6);
    Keep("score");
    EXPECT_GT(Colours(20, 300, 240, 400), 60u) << "the player's side";
    EXPECT_GT(Colours(300, 300, 240, 400), 60u) << "the opponent's side";
    h.advance(6);
    ASSERT_TRUE(panels.Find("PKEndPanel"));
    h.advance(2.5);
    Keep("end");
    EXPECT_GT(Colours(0, 40, kW, 140), 60u) << "the result banner";
    EXPECT_GT(Colours(60, 620, 420, 200), 60u) << "the roulette and the claim";
    h.tap("CanvasRoot/Canvas/PKEndPanel/bg/GoldBan/noBtn");
    h.advance(5);
    Keep("end-progress");
    EXPECT_GT(Colours(40, 640, 460, 140), 40u) << "the bars";

    panels.Open("PKNewScenePanel", {5});
    h.advance(0.5);
    Keep("new-scene");
    EXPECT_GT(Colours(100, 180, 340, 380), 100u) << "the scene's large picture";
    // Closed before the next screen is measured because the blocks overlap: this picture spans y
    // 180 to 560 and the prompt's block y 320 to 640, so its colours would be counted there too.
    panels.Close("PKNewScenePanel");
    panels.Open("GuidePKPanel");
    h.advance(0.5);
    Keep("guide-pk");
    EXPECT_GT(Colours(60, 320, 420, 320), 30u) << "the prompt";
}

}  // namespace

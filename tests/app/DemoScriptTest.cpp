#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "game/meta/CurrencyData.h"
#include "platform/engine/Node.h"
#include "platform/engine/Texture.h"
#include "tests/support/GameHarness.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameHarness;

// Distinct colours over a coarse grid: a flat picture has one.
size_t CoarseColours(const engine::Texture& t) {
    std::set<uint32_t> seen;
    for (int y = 0; y < t.height; y += 16)
        for (int x = 0; x < t.width; x += 16) seen.insert(t.At(x, y) & 0xF0F0F0u);
    return seen.size();
}

bool Shown(const GameHarness& h, const std::string& panel) {
    for (const char* layer : {"CanvasRoot/Canvas/", "CanvasRoot/CanvasWindows/"})
        if (engine::Node* n = h.find(layer + panel); n && n->activeInHierarchy()) return true;
    return false;
}

struct Purse {
    int gold = 0, hearts = 0;
};

Purse PurseNow() { return {CurrencyData::GetInstance().GoldNum(), CurrencyData::GetInstance().HeartNum()}; }

// The screen each screenshot of the demo shows.
const std::map<std::string, std::string> kScreenAt = {
    {"02-start-screen.png", "StartPanel"},   {"04-home.png", "Main"},
    {"04c-dressing.png", "DressPanel"},      {"12-theme-head-roll.png", "ThemePanel"},
    {"15-pk-dressing.png", "DressPanel"},    {"18-pk-end.png", "PKEndPanel"},
    {"19-home-after-contest.png", "Main"},   {"06-profile.png", "HeadPanel"},
    {"07-head-choice.png", "ChooseHeadPanel"}, {"08s-sign-reward.png", "RewardPanel"},
    {"08t-sign-calendar.png", "SginPanel"},  {"08a-photo-mode.png", "CutPanel"},
    {"09-settings.png", "SetPanel"},         {"08d-wheel.png", "LuckyWheelPanel"},
    {"08g-growth-road.png", "GrowthPanel"},
};

// The demo that `./run` plays without a display is the player's road on a
// fresh data folder; every screen that lands must keep it playing.
TEST(DemoScriptTest, TheDemoPlaysThePlayersRoadAndAStartAgainKeepsWhatWasEarned) {
    std::string error;
    auto script = app::ReadScriptFile(fs::path(QUEN_CONTENT_DIR) / "demo.txt", error);
    ASSERT_TRUE(script) << error;

    GameHarness h({.render = true});
    const fs::path shots = h.dataDir() / "screenshots";
    fs::create_directories(shots);
    app::ScriptRunner runner(h.game(), shots, GameHarness::kDt);

    std::map<std::string, Purse> purseAt;
    size_t pictures = 0;
    for (const auto& c : *script) {
        if (c.kind == app::ScriptCommand::Kind::Quit) break;
        ASSERT_TRUE(runner.Run({c}, error)) << error;
        if (c.kind != app::ScriptCommand::Kind::Screenshot) continue;
        auto picture = engine::LoadImageFile((shots / c.argument).string());
        ASSERT_TRUE(picture) << c.argument;
        EXPECT_GT(CoarseColours(*picture), 3u) << c.argument << " is (nearly) one flat colour";
        if (auto screen = kScreenAt.find(c.argument); screen != kScreenAt.end())
            EXPECT_TRUE(Shown(h, screen->second)) << c.argument << " should show " << screen->second;
        purseAt[c.argument] = PurseNow();
        ++pictures;
    }
    EXPECT_GT(pictures, kScreenAt.size());
    for (const auto& [shot, screen] : kScreenAt) EXPECT_TRUE(purseAt.count(shot)) << shot << " is no longer in the demo";

    // A first start's purse, then what the contest and the wheel pay.
    ASSERT_TRUE(purseAt.count("04-home.png") && purseAt.count("18-pk-end.png"));
    EXPECT_EQ(purseAt["04-home.png"].gold, CurrencyData::kFirstStartGold);
    EXPECT_GT(purseAt["19-home-after-contest.png"].gold, purseAt["18-pk-end.png"].gold);
    EXPECT_GT(purseAt["19-home-after-contest.png"].hearts, purseAt["04-home.png"].hearts);
    EXPECT_GT(purseAt["08f-wheel-prize.png"].gold, purseAt["08d-wheel.png"].gold);

    const Purse earned = PurseNow();
    h.restart();
    h.advance(1);
    EXPECT_EQ(PurseNow().gold, earned.gold);
    EXPECT_EQ(PurseNow().hearts, earned.hearts);
}

}  // namespace

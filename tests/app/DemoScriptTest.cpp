#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "platform/engine/Texture.h"
#include "tests/support/GameHarness.h"

namespace {

namespace fs = std::filesystem;

// Distinct colours over a coarse grid: a flat picture has one.
size_t CoarseColours(const engine::Texture& t) {
    std::set<uint32_t> seen;
    for (int y = 0; y < t.height; y += 16)
        for (int x = 0; x < t.width; x += 16) seen.insert(t.At(x, y) & 0xF0F0F0u);
    return seen.size();
}

// The demo that `./run` plays without a display is the player's road on a
// fresh data folder; every screen that lands must keep it playing.
TEST(DemoScriptTest, TheDemoPlaysToItsEndAndEveryScreenshotHasContent) {
    std::string error;
    auto script = app::ReadScriptFile(fs::path(QUEN_CONTENT_DIR) / "demo.txt", error);
    ASSERT_TRUE(script) << error;

    testing_support::GameHarness h({.render = true});
    const fs::path shots = h.dataDir() / "screenshots";
    fs::create_directories(shots);
    app::ScriptRunner runner(h.game(), shots, testing_support::GameHarness::kDt);
    ASSERT_TRUE(runner.Run(*script, error)) << error;

    size_t pictures = 0;
    for (const auto& c : *script) {
        if (c.kind == app::ScriptCommand::Kind::Quit) break;
        if (c.kind != app::ScriptCommand::Kind::Screenshot) continue;
        auto picture = engine::LoadImageFile((shots / c.argument).string());
        ASSERT_TRUE(picture) << c.argument;
        EXPECT_GT(CoarseColours(*picture), 3u) << c.argument << " is (nearly) one flat colour";
        ++pictures;
    }
    EXPECT_GT(pictures, 0u);
}

}  // namespace

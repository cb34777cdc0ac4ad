#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "framework/utils/PictureGallery.h"
#include "framework/utils/ScreenCapture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "tests/support/GameHarness.h"

namespace {

using TZ::PictureGallery;
using TZ::PixelBlock;

TEST(PictureGalleryTest, NamesUseTheTwentyFourHourClock) {
    engine::DateTime morning{2026, 3, 7, 1, 5, 9};
    engine::DateTime evening{2026, 3, 7, 13, 5, 9};
    EXPECT_EQ(PictureGallery::FileStem(morning), "20260307010509");
    EXPECT_EQ(PictureGallery::FileStem(evening), "20260307130509");
}

TEST(PictureGalleryTest, ATakenNameGetsASuffixAndNothingIsOverwritten) {
    testing_support::TempDir dir;
    const auto folder = dir.path() / "Quenbrook";
    auto first = PictureGallery::Write(folder, "20260101000000", ".png", "one");
    auto second = PictureGallery::Write(folder, "20260101000000", ".png", "two");
    auto third = PictureGallery::Write(folder, "20260101000000", ".png", "three");
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->filename(), "20260101000000.png");
    EXPECT_EQ(second->filename(), "20260101000000_1.png");
    EXPECT_EQ(third->filename(), "20260101000000_2.png");
    std::ifstream in(*first, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "one");
}

TEST(PictureGalleryTest, AWriteThatCannotHappenIsLoggedAndAnswersNone) {
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "blocked") << "a file, not a folder";
    engine::LogCapture logs;
    EXPECT_FALSE(PictureGallery::Write(dir.path() / "blocked" / "Quenbrook", "x", ".png", "bytes"));
    EXPECT_FALSE(PictureGallery::Write(dir.path(), "empty", ".png", ""));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "picture"));
}

TEST(PictureGalleryTest, TheFolderIsTheSettingOrQuenbrookInThePictureFolder) {
    testing_support::HarnessOptions o;
    o.boot = false;
    testing_support::GameHarness game(o);
    const char* old = std::getenv("XDG_PICTURES_DIR");
    const std::string saved = old ? old : "";
    ::setenv("XDG_PICTURES_DIR", "/home/someone/Bilder", 1);
    EXPECT_EQ(PictureGallery::Folder(), std::filesystem::path("/home/someone/Bilder/Quenbrook/"));
    game.runtime().settings().SetString(PictureGallery::kFolderSetting, "/elsewhere/photos");
    EXPECT_EQ(PictureGallery::Folder(), std::filesystem::path("/elsewhere/photos"));
    if (old) ::setenv("XDG_PICTURES_DIR", saved.c_str(), 1);
    else ::unsetenv("XDG_PICTURES_DIR");
}

TEST(ScreenCaptureTest, BlockOfARectIsTwoPixelsInAndClampedToTheScreen) {
    struct Case {
        const char* name;
        float x0, y0, x1, y1;
        PixelBlock block;
    };
    const Case cases[] = {
        {"inside", 10.7f, 20.2f, 210.9f, 170.5f, {10, 20, 198, 148}},
        {"off the left and bottom", -50, -30, 150, 300, {0, 0, 148, 298}},
        {"off the right and top", 500, 900, 700, 1100, {500, 900, 40, 60}},
        {"narrower than three pixels", 100, 100, 102.5f, 300, {100, 100, 0, 198}},
        {"wholly off screen", 600, 100, 700, 200, {539, 100, 0, 98}},
    };
    for (const Case& c : cases) {
        const std::array<engine::Vec2, 4> corners{engine::Vec2{c.x0, c.y0}, engine::Vec2{c.x0, c.y1}, engine::Vec2{c.x1, c.y1},
                                                  engine::Vec2{c.x1, c.y0}};
        const PixelBlock b = TZ::ScreenCapture::Block(corners, 540, 960);
        EXPECT_EQ(b, c.block) << c.name << ": " << b.x << "," << b.y << " " << b.width << "x" << b.height;
    }
}

}  // namespace

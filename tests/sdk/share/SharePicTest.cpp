/*
 * Takes a screenshot through the share singleton in a rendering game and checks the file's name,
 * its presence and its removal.
 */
#include <filesystem>

#include "platform/engine/AtomicFile.h"
#include "sdk/share/SharePic.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

class SharePicTest : public SdkFixture {
protected:
    SharePicTest() : SdkFixture(testing_support::HarnessOptions{.render = true}) {}
};

TEST_F(SharePicTest, CaptureWritesATimeStampedPngAndClearingRemovesEveryPng) {
    auto& share = TZ::SharePic::Instance();
    // Asked for before the capture, so the file must be written under this same name a moment
    // later.
    const auto expected = share.FileName();
    EXPECT_EQ(expected.filename().string().substr(10), "_00:00:00_screenshot.png") << expected;
    share.Screenshot();
    game().step(2);
    ASSERT_TRUE(std::filesystem::exists(expected));
    EXPECT_GT(std::filesystem::file_size(expected), 100u);

    // Not written by the capture, so its removal shows that clearing goes by more than the
    // screenshot names.
    const auto other = game().dataDir() / "other.png";
    ASSERT_TRUE(engine::AtomicFile::Write(other, "x"));
    share.Clear_SavedScreenShots();
    EXPECT_FALSE(std::filesystem::exists(expected));
    EXPECT_FALSE(std::filesystem::exists(other));
}

}  // namespace
}  // namespace sdktest

/*
 * Checks the helper functions for time text, hashing, number parsing, screen density and device
 * facts. The harness supplies a simulated clock and host, so a test sets a host value or moves the
 * clock, calls the helper and compares the answer. The game itself is not booted.
 */
#include <gtest/gtest.h>

#include "framework/ui/GardenTools.h"
#include "platform/engine/Log.h"
#include "tests/support/GameHarness.h"

namespace uitest {
namespace {

using TF = GardenTools::TimeFormat;

class DeviceAndTimeTest : public ::testing::Test {
protected:
    DeviceAndTimeTest() {
        // The tools object is a shared static, so it is dropped before and after each test to keep
        // state such as timeString from carrying over.
        GardenTools::SetInstance(nullptr);
        testing_support::HarnessOptions o;
        o.boot = false;
        game_ = std::make_unique<testing_support::GameHarness>(o);
    }
    ~DeviceAndTimeTest() override {
        game_.reset();
        GardenTools::SetInstance(nullptr);
    }
    GardenTools& tools() { return GardenTools::Instance(); }
    host::SimHostSettings& host() { return game_->host().settings(); }
    std::unique_ptr<testing_support::GameHarness> game_;
};

TEST_F(DeviceAndTimeTest, TimeTexts) {
    struct Case {
        int64_t seconds;
        TF format;
        const char* text;
    };
    // 3723 s is 1 h, 2 min and 3 s. Negative time is shown as zero, and hours run past 24, so
    // 90061 s is 25:01:01. Formats without hours drop them: 3725 s as MS is 02:05, not 62:05.
    for (const Case& c : {Case{3723, TF::HMS, "01:02:03"}, Case{-5, TF::HMS, "00:00:00"}, Case{90061, TF::HMS, "25:01:01"},
                          Case{3725, TF::MS, "02:05"}, Case{59, TF::H, "00"}, Case{3723, TF::HM, "01:02"},
                          Case{360000, TF::HMS, "100:00:00"}}) {
        EXPECT_EQ(tools().GetTimeToHMS(c.seconds, c.format), c.text) << c.seconds;
        // The text is also left in timeString, so each call overwrites the previous one.
        EXPECT_EQ(tools().timeString, c.text);
    }
}

TEST_F(DeviceAndTimeTest, NextDayIsTheLocalMidnightAfterTodayInSecondsFromYearOne) {
    // 2026-01-01 00:00 UTC; the next midnight is 2026-01-02.
    EXPECT_EQ(tools().GetNextDayTime(), 63902908800);
    // 20:00 UTC is already 04:00 on the 2nd at UTC+8.
    game_->clock().AdvanceSeconds(20 * 3600);
    // Local time is now the 2nd, so the next midnight is the 3rd: the expected value grows by
    // 86400, one day. The offset is not subtracted, so the result counts local seconds, not UTC.
    game_->clock().SetLocalOffsetSeconds(8 * 3600);
    EXPECT_EQ(tools().GetNextDayTime(), 63902995200);
}

TEST_F(DeviceAndTimeTest, Md5IsLowerCaseHexOfTheUtf8Bytes) {
    EXPECT_EQ(GardenTools::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GardenTools::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(GardenTools::GetMD5Hash("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // These two characters are six bytes in UTF-8, and the hash depends on those bytes.
    EXPECT_EQ(GardenTools::GetMD5Hash("中文"), "a7bac2239fcdcb3a067903d8077c4a07");
}

TEST_F(DeviceAndTimeTest, FloatParsingFallsBackWithALogLine) {
    EXPECT_FLOAT_EQ(GardenTools::StringToFloat(1.5f, "2.25"), 2.25f);
    // The first argument is the value returned when the text cannot be parsed.
    EXPECT_FLOAT_EQ(GardenTools::StringToFloat(1.5f, "x"), 1.5f);
    EXPECT_TRUE(game_->logs().Contains(engine::LogLevel::Error, "x"));
}

TEST_F(DeviceAndTimeTest, DensityGivesDpAndButtonScale) {
    struct Case {
        double density;
        float px;
        int dp;
        float scale;
    };
    // The dp values fit (px - 40) / density with the fraction dropped: 360 / 3.5 = 102.86 gives
    // 102, 1 / 1.5 gives 0, and 20 px at density 2 gives -10, so a result can be negative.
    for (const Case& c : {Case{3.5, 400, 102, 1.33f}, Case{2.0, 100, 30, 1.0f}, Case{1.5, 41, 0, 0.66f}, Case{2.0, 20, -10, 1.0f}}) {
        // Changed while the same tools object lives on, so the density must be read again on each
        // call.
        host().displayDensity = c.density;
        EXPECT_EQ(tools().PxTodp(c.px), c.dp) << c.density;
        EXPECT_FLOAT_EQ(tools().GetBtnsScale(), c.scale) << c.density;
    }
}

TEST_F(DeviceAndTimeTest, HostFacts) {
    host().androidVersion = 28;
    EXPECT_EQ(tools().GetAndroidSDKVersion(), 28);
    host().country = "US";
    EXPECT_TRUE(tools().GetCountry());
    // Lower case on purpose: "cn" has to be recognised as written here.
    host().country = "cn";
    EXPECT_FALSE(tools().GetCountry());
}

TEST_F(DeviceAndTimeTest, StoragePermissionIsAskedForOnlyBeforeAndroid11) {
    // Android 11 is API level 30. From there the answer is yes without asking the host, even with
    // the permission off.
    host().androidVersion = 30;
    host().storagePermission = false;
    EXPECT_TRUE(tools().RequestPermission());
    EXPECT_TRUE(game_->host().Calls("RequestStoragePermission").empty());

    host().androidVersion = 29;
    // The request does not wait for the user, so this call returns false and the caller has to ask
    // again later to see a grant.
    EXPECT_FALSE(tools().RequestPermission()) << "asks and answers no for now";
    auto asked = game_->host().Calls("RequestStoragePermission");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::get<std::string>(asked[0].args.at(0)), "android.permission.WRITE_EXTERNAL_STORAGE");

    host().storagePermission = true;
    EXPECT_TRUE(tools().RequestPermission());
}

}  // namespace
}  // namespace uitest

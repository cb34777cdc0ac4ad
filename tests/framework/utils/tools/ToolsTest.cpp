/*
 * Checks the helpers of Tools one by one, and the link filter of DesktopUrlOpener. The harness
 * stands in for the device: tests set its clock and host settings, call a helper, then read the
 * log or the host's journal of calls. Tools is a shared instance and the journal keeps growing, so
 * tests reset what they changed or clear the journal between steps.
 */
#include <gtest/gtest.h>

#include "framework/utils/DesktopUrlOpener.h"
#include "framework/utils/Tools.h"
#include "tests/support/GameHarness.h"

namespace {

using TZ::Tools;

class ToolsTest : public ::testing::Test {
protected:
    static testing_support::HarnessOptions Bare() {
        testing_support::HarnessOptions o;
        o.boot = false;
        return o;
    }
    // Looks at the earliest recorded call of the method; no call, no arguments or a first argument
    // that is not a string all give an empty string.
    std::string FirstArg(const std::string& method) {
        auto calls = h.host().Calls(method);
        if (calls.empty() || calls[0].args.empty()) return "";
        auto* text = std::get_if<std::string>(&calls[0].args[0]);
        return text ? *text : "";
    }
    testing_support::GameHarness h{Bare()};
};

TEST_F(ToolsTest, UtcTimeCountsFromEightOClockAndRoundsHalvesToEven) {
    struct Case {
        int64_t unixMs;
        const char* text;
    };
    // The result is the Unix time in seconds less 28800: 1767225600 becomes 1767196800. A half
    // goes to the even second, so .5 after 1767196800 stays there, while 1767196801.5 becomes
    // 1767196802.
    for (const Case& c : {Case{1767225600000, "1767196800"}, Case{1767225600500, "1767196800"},
                          Case{1767225601500, "1767196802"}, Case{1767225601499, "1767196801"}}) {
        h.clock().SetUnixMs(c.unixMs);
        EXPECT_EQ(Tools::GetUTCTime(), c.text) << c.unixMs;
    }
}

TEST_F(ToolsTest, StringToFloatFallsBackWithALogLine) {
    EXPECT_FLOAT_EQ(Tools::StringToFloat(3, "2.5"), 2.5f);
    EXPECT_FLOAT_EQ(Tools::StringToFloat(3, "abc"), 3.f);
    // The whole string must be a number; a valid start such as 1.5 is not enough.
    EXPECT_FLOAT_EQ(Tools::StringToFloat(3, "1.5x"), 3.f);
    EXPECT_FLOAT_EQ(Tools::StringToFloat(3, ""), 3.f);
    EXPECT_TRUE(h.logs().Contains(engine::LogLevel::Error, "类型格式错误 abc"));
}

TEST_F(ToolsTest, LanguageTextComesFromTheInstalledLookup) {
    // With no lookup installed the placeholder comes back, the same text as for an id the lookup
    // does not know.
    EXPECT_EQ(Tools::GetLanguage(5), "NO___Id");
    Tools::Instance().SetLanguageLookup([](int id) -> std::optional<std::string> {
        if (id == 5) return "Dress up";
        return std::nullopt;
    });
    EXPECT_EQ(Tools::GetLanguage(5), "Dress up");
    EXPECT_EQ(Tools::GetLanguage(6), "NO___Id");
    // Takes the lookup off the shared instance, as the first check above relies on none being
    // there.
    Tools::Instance().SetLanguageLookup(nullptr);
}

TEST_F(ToolsTest, PermissionIsAskedOnlyOnOldDevicesWithoutIt) {
    struct Case {
        int androidVersion;
        bool granted;
        bool result;
        size_t asks;
    };
    // Version 33 is above the limit of 29 passed below and needs no request. At 29 a granted
    // permission gives true at once; a missing one is requested once and the call returns false.
    for (const Case& c : {Case{33, false, true, 0}, Case{29, true, true, 0}, Case{29, false, false, 1}}) {
        h.host().settings().androidVersion = c.androidVersion;
        h.host().settings().storagePermission = c.granted;
        // Without this the requests of earlier cases would be counted too.
        h.host().ClearJournal();
        EXPECT_EQ(Tools::Instance().RequestAndroidPermission("android.permission.WRITE_EXTERNAL_STORAGE", 29), c.result);
        EXPECT_EQ(h.host().Calls("RequestStoragePermission").size(), c.asks);
    }
    EXPECT_EQ(Tools::Instance().GetAndroidSDKVersion(), 29);
}

TEST_F(ToolsTest, LinksSharingAndScansGoToTheHost) {
    Tools::Instance().OpenURL("https://example.org/privacy");
    EXPECT_EQ(FirstArg("OpenURL"), "https://example.org/privacy");
    // FirstArg reads the oldest call, so the first link must go before the next one is checked.
    h.host().ClearJournal();
    Tools::Instance().OpenAppStore("ignored");
    // The argument plays no part in the link that is opened.
    EXPECT_EQ(FirstArg("OpenURL"), "market://details?id=com.corvane.quenbrook");
    Tools::Instance().ShareSprite("/pics/a.png", "title", "https://x");
    ASSERT_EQ(h.host().Calls("shareImage").size(), 1u);
    EXPECT_EQ(h.host().Calls("shareImage")[0].args.size(), 3u);
    Tools::ScanFile({"/pics/a.png"});
    auto scans = h.host().Calls("scanFile");
    ASSERT_EQ(scans.size(), 1u);
    EXPECT_EQ(scans[0].className, "android.media.MediaScannerConnection");
    EXPECT_EQ(scans[0].args.size(), 3u);
    EXPECT_FALSE(Tools::Instance().CheckIphone());
    EXPECT_TRUE(Tools::Instance().checkIDFA());
}

TEST(DesktopUrlOpener, OpensOnlyWebLinks) {
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme is matched in either case but must start the string, and a line break anywhere in
    // these links rules them out.
    for (const Case& c : {Case{"https://example.org", true}, Case{"HTTP://example.org/a?b=c", true},
                          Case{"market://details?id=x", false}, Case{"file:///etc/passwd", false},
                          Case{"javascript:alert(1)", false}, Case{"https://a.org/\n--help", false},
                          Case{"-https://a.org", false}, Case{"", false}})
        EXPECT_EQ(TZ::DesktopUrlOpener::IsWebLink(c.url), c.web) << c.url;
}

}  // namespace

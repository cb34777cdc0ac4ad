/*
 * Exercises the settings store against real files in a temporary folder: values written by one
 * store are read by another opened on the same path. The later tests break the file, by an
 * interrupted write, by text that is no settings object and by single bad entries. They check how
 * much survives in each case: the previous file, a copy set aside, or all entries but the bad
 * ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(SettingsStoreTest, RoundTripAcrossReopen) {
    testing_support::TempDir dir;
    auto file = dir.path() / "settings.json";
    {
        // The inner scope destroys this store before the next one opens, so the values read below
        // come from the file and not from memory.
        engine::SettingsStore s(file);
        s.SetInt("IntsertAdsNum", 3);
        s.SetFloat("Varelta_IsMusic", 0.5f);
        s.SetString("MainBgKey", "bg_2 中文");
        s.SetInt("gone", 1);
        s.DeleteKey("gone");
    }
    engine::SettingsStore s(file);
    EXPECT_EQ(s.GetInt("IntsertAdsNum"), 3);
    EXPECT_FLOAT_EQ(s.GetFloat("Varelta_IsMusic"), 0.5f);
    EXPECT_EQ(s.GetString("MainBgKey"), "bg_2 中文");
    EXPECT_FALSE(s.HasKey("gone"));
    EXPECT_EQ(s.GetInt("missing", 9), 9);
    EXPECT_EQ(s.GetInt("MainBgKey", 4), 4);  // wrong type reads as the default
}

TEST(SettingsStoreTest, TornWriteLeavesTheOldFile) {
    testing_support::TempDir dir;
    auto file = dir.path() / "settings.json";
    engine::SettingsStore s(file);
    s.SetString("big", std::string(20000, 'a'));
    // The hook stops the write once 4096 bytes are out, well short of the 20000 letters, so the
    // new content is only partly written.
    engine::AtomicFile::SetCrashHook([](size_t written) { return written >= 4096; });
    s.SetString("big", std::string(20000, 'b'));
    // The hook is set through a static function and would hit later writes too, so it is cleared
    // before anything else is written.
    engine::AtomicFile::SetCrashHook(nullptr);
    engine::SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetString("big"), std::string(20000, 'a'));
}

TEST(SettingsStoreTest, CorruptFileIsSetAsideAndStartsEmpty) {
    testing_support::TempDir dir;
    auto file = dir.path() / "settings.json";
    ASSERT_TRUE(engine::AtomicFile::Write(file, "{ not json"));
    engine::LogCapture logs;
    engine::SettingsStore s(file);
    EXPECT_FALSE(s.HasKey("anything"));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "corrupt"));

    // A second unreadable file keeps the first copy and gets its own.
    ASSERT_TRUE(engine::AtomicFile::Write(file, "[1, 2]"));
    engine::SettingsStore again(file);
    EXPECT_EQ(engine::AtomicFile::Read(file.string() + ".corrupt"), "{ not json");
    EXPECT_EQ(engine::AtomicFile::Read(file.string() + ".2.corrupt"), "[1, 2]");
}

TEST(SettingsStoreTest, NonFiniteFloatsAreRefusedAndABadEntryCostsOnlyItself) {
    testing_support::TempDir dir;
    auto file = dir.path() / "settings.json";
    engine::LogCapture logs;
    {
        engine::SettingsStore s(file);
        s.SetInt("UnlockAllInsertAds", 1);
        s.SetFloat("Varelta_IsMusic", 0.5f);
        // JSON has no number for NaN or infinity, so both are refused when set. One call has an
        // older value to keep, the other must not create its key; together they make the two log
        // lines counted below.
        s.SetFloat("Varelta_IsMusic", std::nanf(""));
        s.SetFloat("Varelta_IsSound", -INFINITY);
        EXPECT_FLOAT_EQ(s.GetFloat("Varelta_IsMusic"), 0.5f) << "the old value stays";
        EXPECT_FALSE(s.HasKey("Varelta_IsSound"));
    }
    EXPECT_EQ(logs.Count("is not a finite number"), 2);
    EXPECT_EQ(engine::SettingsStore(file).GetInt("UnlockAllInsertAds"), 1) << "the file stayed readable";

    // Entries broken by hand: each is skipped and named, the rest loads.
    ASSERT_TRUE(engine::AtomicFile::Write(file, R"({
        "UnlockAllInsertAds": {"t": "i", "v": 1},
        "MainBgKey": {"t": "s", "v": "bg_2"},
        "Varelta_IsMusic": {"t": "f", "v": 0.25},
        "nullFloat": {"t": "f", "v": null},
        "hugeInt": {"t": "i", "v": 1e30},
        "wideInt": {"t": "i", "v": 99999999999},
        "halfInt": {"t": "i", "v": -2.5},
        "oddType": {"t": "x", "v": 1},
        "noValue": {"t": "s"},
        "notAnEntry": 7})"));
    engine::SettingsStore s(file);
    EXPECT_EQ(s.GetInt("UnlockAllInsertAds"), 1);
    EXPECT_EQ(s.GetString("MainBgKey"), "bg_2");
    EXPECT_FLOAT_EQ(s.GetFloat("Varelta_IsMusic"), 0.25f);
    // 1e30 and 99999999999 do not fit an int, whose top is 2147483647 at 32 bits, and -2.5 is not
    // whole. The others have a null value, an unknown type, no value, or are no object at all.
    for (const char* bad : {"nullFloat", "hugeInt", "wideInt", "halfInt", "oddType", "noValue", "notAnEntry"}) {
        EXPECT_FALSE(s.HasKey(bad)) << bad;
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, std::string("settings entry \"") + bad + "\" unreadable")) << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt")) << "the file is not set aside for one bad entry";
}

}  // namespace

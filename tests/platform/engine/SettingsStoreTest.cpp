#include <gtest/gtest.h>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/SettingsStore.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(SettingsStoreTest, RoundTripAcrossReopen) {
    testing_support::TempDir dir;
    auto file = dir.path() / "settings.json";
    {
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
    engine::AtomicFile::SetCrashHook([](size_t written) { return written >= 4096; });
    s.SetString("big", std::string(20000, 'b'));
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
}

}  // namespace

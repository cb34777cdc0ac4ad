/*
 * Checks the game's settings store, and the advert counters kept in it, against a real engine
 * runtime over a temporary data folder. Values are written through the game's store and read
 * through the engine's, or the other way round, so the stored form is tested as well as the round
 * trip. Calling Open again inside a test replaces the runtime over the same folder, which proves
 * that a value reached storage and not just memory.
 */
#include "framework/save/SettingsStore.h"

#include <gtest/gtest.h>

#include "framework/save/TZGameData.h"
#include "framework/save/TZ_GameData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "tests/support/GameHarness.h"

namespace {

using TZ::BigInteger;

class SettingsFixture : public ::testing::Test {
protected:
    SettingsFixture() { Open(); }
    void Open() {
        // The old runtime must be gone before the next one is built, so that two never coexist and
        // whatever it writes on shutdown is there to be read.
        runtime.reset();
        engine::RuntimeOptions options;
        options.dataDir = dir.path();
        runtime = std::make_unique<engine::Runtime>(options);
    }
    TZ::SettingsStore& store() { return TZ::SettingsStore::Instance(); }
    engine::SettingsStore& engineStore() { return runtime->settings(); }

    // Declared before the runtime because members are destroyed in reverse order: the folder must
    // outlast the runtime that uses it.
    testing_support::TempDir dir;
    engine::LogCapture logs;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(SettingsFixture, BoolsAreOneOrZeroAndStringsStoreTheirDefault) {
    EXPECT_TRUE(store().GetBool("OpenGM", true));
    store().SetBool("OpenGM", true);
    EXPECT_EQ(engineStore().GetInt("OpenGM"), 1);
    store().SetBool("OpenGM", false);
    EXPECT_EQ(engineStore().GetInt("OpenGM"), 0);
    EXPECT_FALSE(store().GetBool("OpenGM", true));
    // Only a stored 1 reads as true. The key exists here, so the default of true is not used and 2
    // reads as false.
    engineStore().SetInt("OpenGM", 2);
    EXPECT_FALSE(store().GetBool("OpenGM", true));

    EXPECT_FALSE(store().HasKey("ReceiveData"));
    // Reading an absent string also stores the default, so the later read with "other" still gets
    // "none".
    EXPECT_EQ(store().GetString("ReceiveData", "none"), "none");
    EXPECT_TRUE(store().HasKey("ReceiveData"));
    EXPECT_EQ(store().GetString("ReceiveData", "other"), "none");
    store().Delete("ReceiveData");
    EXPECT_FALSE(store().HasKey("ReceiveData"));
}

TEST_F(SettingsFixture, IntListsAppendAndReadBack) {
    EXPECT_TRUE(store().GetIntList("UnlockBgId").empty());
    // Each call appends one id to the comma-separated text: "1", then "1,2", then "1,2,3".
    for (int id : {1, 2, 3}) store().SetIntList("UnlockBgId", id);
    EXPECT_EQ(engineStore().GetString("UnlockBgId"), "1,2,3");
    Open();
    EXPECT_EQ(store().GetIntList("UnlockBgId"), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(logs.entries().empty());
}

TEST_F(SettingsFixture, IntListSkipsPiecesThatAreNotNumbers) {
    // Of six pieces, 4, -6 and the space-padded 7 are kept. The x, the empty piece and
    // 99999999999, too large for an int, are dropped with one log entry each, hence the count of
    // 3.
    store().SetString("UnlockBgId", "4,x,,-6, 7 ,99999999999");
    EXPECT_EQ(store().GetIntList("UnlockBgId"), (std::vector<int>{4, -6, 7}));
    EXPECT_EQ(logs.Count("settings list UnlockBgId"), 3);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "\"x\" is not a number"));
}

TEST_F(SettingsFixture, BigIntegersAreDecimalText) {
    const std::string big = "-123456789012345678901234567890";
    store().SetBigInt("IDFAtimes", *BigInteger::Parse(big));
    EXPECT_EQ(engineStore().GetString("IDFAtimes"), big);
    Open();
    EXPECT_EQ(store().GetBigInt("IDFAtimes", "0").ToString(), big);

    // Defaults are parsed too: the plus sign and leading zeros go, and negative zero becomes plain
    // 0.
    EXPECT_EQ(store().GetBigInt("absent", "+000982").ToString(), "982");
    EXPECT_EQ(store().GetBigInt("absent", "-0").ToString(), "0");
    EXPECT_EQ(BigInteger(int64_t{-55}).ToString(), "-55");
    EXPECT_FALSE(BigInteger::Parse("12a").has_value());
    EXPECT_FALSE(BigInteger::Parse("-").has_value());

    store().SetString("broken", "1e5");
    EXPECT_EQ(store().GetBigInt("broken", "0"), BigInteger());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "settings value broken"));
}

TEST_F(SettingsFixture, BothAdvertHoldersShareOneCache) {
    auto& ads = TZ::GameData::Instance();
    auto& sdk = TZ::TZGameData::Instance();
    EXPECT_EQ(ads.IntsertAdsNum(), 0);
    // Both holders have to see the other's increment to reach 2. With separate caches each would
    // stop at 1.
    sdk.SetIntsertAdsNum(sdk.IntsertAdsNum() + 1);
    ads.SetIntsertAdsNum(ads.IntsertAdsNum() + 1);
    EXPECT_EQ(sdk.IntsertAdsNum(), 2);
    EXPECT_EQ(engineStore().GetInt("IntsertAdsNum"), 2);

    // Read once, then served from the cache.
    engineStore().SetInt("IntsertAdsNum", 50);
    EXPECT_EQ(ads.IntsertAdsNum(), 2);

    ads.SetStimulateAdsNum(4);
    EXPECT_EQ(sdk.StimulateAdsNum(), 4);

    EXPECT_FALSE(sdk.UnlockAllInsertAds());
    ads.SetUnlockAllInsertAds(true);
    EXPECT_TRUE(sdk.UnlockAllInsertAds());
    EXPECT_EQ(engineStore().GetInt("UnlockAllInsertAds"), 1);
    sdk.SetIntsertAdsRequireNum(3);
    EXPECT_EQ(ads.IntsertAdsRequireNum(), 3);
}

TEST(AdCounterCacheTest, ANewRunReadsItsOwnStore) {
    testing_support::TempDir first, second;
    {
        engine::RuntimeOptions options;
        options.dataDir = first.path();
        engine::Runtime runtime(options);
        TZ::GameData::Instance().SetIntsertAdsNum(9);
    }
    engine::RuntimeOptions options;
    options.dataDir = second.path();
    engine::Runtime runtime(options);
    EXPECT_EQ(TZ::TZGameData::Instance().IntsertAdsNum(), 0);
}

}  // namespace

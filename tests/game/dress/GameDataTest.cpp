/*
 * Boots the game and advances its time by hand to check the play-time counters, the advert
 * cool-down, the configuration fallback and the saved records. Most waits end between two whole
 * seconds, so that a check does not fall on the edge of a tick. GameData counts in memory; some
 * values are saved at once and others when the app loses focus, and Restart shows which of them
 * survived. References to singletons end with a restart and must be fetched again.
 */
#include <map>
#include <string>
#include <vector>

#include "framework/config/CommonConfig.h"
#include "framework/events/EventCenter.h"
#include "framework/save/LocalDataManager.h"
#include "framework/save/SettingsStore.h"
#include "game/dress/DailyDataManager.h"
#include "game/dress/GameData.h"
#include "game/meta/ShopData.h"
#include "sdk/analytics/PVX_SDK.h"
#include "tests/game/dress/GameFixture.h"

namespace dress_test {
namespace {

// The listeners are plain functions, so their counts are globals that outlive a test; each test
// using one sets it to zero first.
int ticks = 0;
void CountTick() { ++ticks; }
int configCompletions = 0;
void CountConfigComplete() { ++configCompletions; }

// The default of -1 tells a key that was never written from a saved zero.
int SavedInt(const std::string& key) { return TZ::LocalDataManager::Instance().ReadGlobleData(key, -1); }

using GameDataTest = GameFixture;

TEST_F(GameDataTest, TheTickBroadcastsOncePerSecondOfGameTimeAndCountsPlayTime) {
    Boot();
    ticks = 0;
    TZ::EventCenter::AddListener(EventType::OneSceondTimeUp, &CountTick);
    auto& data = GameData::GetInstance();
    const int allBefore = data.AllGameTime;

    // Ten whole seconds fit into 10.5, so there are ten ticks, and the advert wait falls from 60
    // to 50.
    game->advance(10.5);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(data.AllGameTime, allBefore + 10);
    EXPECT_EQ(data.OnlineTime, 10);
    EXPECT_EQ(data.insertTime, 50);
    EXPECT_FALSE(data.insertCanShow);
}

// The launch scene carries the remote configuration: with no service host
// it sends nothing and completes once through its 5 s fallback; its natural
// values follow the game's test group.
TEST_F(GameDataTest, TheLaunchSceneConfigurationCompletesByItsFallbackAndFollowsTheTestGroup) {
    Boot();
    configCompletions = 0;
    TZ::EventCenter::AddListener(TZ::CommonConfigEvent::ConfigComplete, &CountConfigComplete);
    TZ::CommonConfig* config = TZ::CommonConfig::GetInstance();
    ASSERT_NE(config, nullptr);
    // 4.8 s is just short of the 5 s fallback and the next 0.4 s goes past it. The log text looked
    // for below says that the request did not come back.
    game->advance(4.8);
    EXPECT_EQ(configCompletions, 0);
    EXPECT_EQ(config->url, "/api/tirra/game/config/v1/quenbrook/prefix");
    game->advance(0.4);
    EXPECT_EQ(configCompletions, 1);
    EXPECT_TRUE(game->logs().Contains("请求没有回来"));
    game->advance(6);
    EXPECT_EQ(configCompletions, 1) << "completed once";

    // Both groups' values are present under different keys, so the answers below can differ only
    // through ABTest: 1 reads NaturalKey and 2 reads NaturalKeyTest.
    config->commonConfigDataDic = std::map<std::string, std::vector<std::string>>{
        {"230_" + config->NaturalKey, {"natural"}}, {"230_" + config->NaturalKeyTest, {"test"}}};
    GameData::GetInstance().ABTest = 1;
    EXPECT_EQ(config->GetNaturalConfig(), std::vector<std::string>{"natural"});
    GameData::GetInstance().ABTest = 2;
    EXPECT_EQ(config->GetNaturalConfig(), std::vector<std::string>{"test"});
}

TEST_F(GameDataTest, OnlineTimeStopsAt3600WhileAllGameTimeGoesOn) {
    Boot();
    auto& data = GameData::GetInstance();
    // One second below the limit: the first tick reaches 3600 and the second must leave it there,
    // while AllGameTime takes both.
    data.OnlineTime = 3599;
    data.AllGameTime = 7000;
    game->advance(2.5);
    EXPECT_EQ(data.OnlineTime, 3600);
    EXPECT_EQ(data.AllGameTime, 7002);
}

// OnLineTime is a different field from OnlineTime, which stops at 3600. This one goes back to 0 on
// its twentieth second, so 19 is followed by 0 and not by 20.
TEST_F(GameDataTest, TheAnalyticsTickCountsTheRunTimeHereAndStartsOverAt20) {
    Boot();
    auto& data = GameData::GetInstance();
    PVX_SDK analytics;
    analytics.InitAnalytics();
    game->advance(19.5);
    EXPECT_EQ(data.OnLineTime, 19);
    game->advance(1);
    EXPECT_EQ(data.OnLineTime, 0);
    game->advance(5);
    EXPECT_EQ(data.OnLineTime, 5);
    // A second tick left running beside the first would count two per second and give 9 here
    // instead of 7.
    analytics.InitAnalytics();  // started again: still one second a second
    game->advance(2);
    EXPECT_EQ(data.OnLineTime, 7);
}

TEST_F(GameDataTest, TheFirstInterstitialMayShowAfter60SecondsThenTheCoolDownIs45) {
    Boot();
    auto& data = GameData::GetInstance();
    game->advance(59.5);
    EXPECT_FALSE(data.CheckCanPlayInsertAd());
    game->advance(1.0);
    EXPECT_TRUE(data.insertCanShow);
    // A check that succeeds also starts the next cool-down, so the same question asked again
    // straight away is refused. Code that calls it must be ready to show the advert.
    EXPECT_TRUE(data.CheckCanPlayInsertAd());
    EXPECT_EQ(data.insertTime, data.GetInsertCD());
    EXPECT_FALSE(data.CheckCanPlayInsertAd());
    EXPECT_TRUE(game->logs().Contains("插屏CD：45"));

    game->advance(45.5);
    // The 45 s cool-down is over by now, so the refusal can come only from the shop's flag.
    ShopData::GetInstance().isRemoveInterstitialAD = true;
    EXPECT_FALSE(data.CheckCanPlayInsertAd()) << "the shop removed interstitials";
    EXPECT_TRUE(data.insertCanShow) << "a refused check keeps the cool-down done";
}

// Reader and adder are overloads of one name, and the pointer types in Case pick the right one.
// The argument is added, not stored: writing 1 twice gives 2.
TEST_F(GameDataTest, CountersAddTheWrittenValueAndSaveAtOnce) {
    struct Case {
        const char* key;
        int (GameData::*get)() const;
        void (GameData::*add)(int);
    };
    const Case cases[] = {
        {"Orvik_SaveNum", &GameData::SaveNum, &GameData::SaveNum},
        {"Orvik_OpenDressNum", &GameData::OpenDressNum, &GameData::OpenDressNum},
        {"Orvik_OpenPKNum", &GameData::OpenPKNum, &GameData::OpenPKNum},
        {"Orvik_ComPKNum", &GameData::ComPKNum, &GameData::ComPKNum},
    };
    Boot();
    for (const Case& c : cases) {
        auto& data = GameData::GetInstance();
        (data.*c.add)(1);
        (data.*c.add)(1);
        EXPECT_EQ((data.*c.get)(), 2) << c.key;
        EXPECT_EQ(SavedInt(c.key), 2) << c.key;
    }
    Restart();
    // The instance is fetched anew because Restart has dropped the old one; the values can come
    // only from the save.
    for (const Case& c : cases) EXPECT_EQ((GameData::GetInstance().*c.get)(), 2) << c.key << " after a restart";
}

TEST_F(GameDataTest, PlayTimesReachTheSaveFileWhenTheAppLosesFocus) {
    Boot();
    game->advance(3.5);
    EXPECT_EQ(SavedInt("Orvik_AllGameTime"), -1) << "counted in memory only";
    // Losing focus is what writes the play times; the restart afterwards reads back the 3 whole
    // seconds of the 3.5 played.
    game->focus(false);
    EXPECT_EQ(SavedInt("Orvik_AllGameTime"), 3);
    EXPECT_EQ(SavedInt("Orvik_OnlineTime"), 3);
    game->focus(true);
    Restart();
    EXPECT_EQ(GameData::GetInstance().AllGameTime, 3);
}

TEST_F(GameDataTest, SmallAnswers) {
    Boot();
    auto& data = GameData::GetInstance();
    EXPECT_EQ(data.GetInsertADNum(0), 1);
    EXPECT_EQ(data.GetInsertADNum(1), 5);
    EXPECT_EQ(data.GetInsertADNum(2), 1);
    EXPECT_EQ(data.GetInsertCDForVideo(), 45);
    EXPECT_TRUE(data.ABTest == 1 || data.ABTest == 2);

    // The online test type is drawn once and kept in the settings store.
    const int type = data.GetOnlineABTest();
    EXPECT_GE(type, 1);
    EXPECT_LE(type, 3);
    EXPECT_EQ(TZ::SettingsStore::Instance().GetInt("OnlineABType"), type);
    // Changing the stored value changes the answer, which shows that the type is read from the
    // store on each call and not drawn again.
    TZ::SettingsStore::Instance().SetInt("OnlineABType", 2);
    EXPECT_EQ(data.GetOnlineABTest(), 2);

    // The advert count needs more than 2 GB of memory and stops at 50.
    data.SaveAllADNum();
    EXPECT_EQ(data.AllADNum, 0);
    data.phoneRom = 4;
    data.SaveAllADNum();
    EXPECT_EQ(SavedInt("Orvik_AllADNum"), 1);
    // Set to the limit directly; one more save must leave it at 50.
    data.AllADNum = 50;
    data.SaveAllADNum();
    EXPECT_EQ(data.AllADNum, 50);
}

TEST_F(GameDataTest, TheDailyRecordIsKeptTheSameDayAndReplacedTheNext) {
    Boot();
    auto& daily = DailyDataManager::GetInstance();
    EXPECT_EQ(daily.DailyData.Day.day, 1);
    EXPECT_FALSE(daily.DailyData.SignShowed);
    daily.DailyData.SignShowed = true;
    daily.Save();

    // An hour later is still day 1 and a further 24 hours lead into day 2. This relies on the test
    // clock starting early enough on day 1 for the first hour not to cross midnight.
    game->clock().AdvanceSeconds(3600);
    Restart();
    EXPECT_TRUE(DailyDataManager::GetInstance().DailyData.SignShowed) << "same day";

    game->clock().AdvanceSeconds(24 * 3600);
    Restart();
    const auto& record = DailyDataManager::GetInstance().DailyData;
    EXPECT_FALSE(record.SignShowed) << "a new day";
    EXPECT_EQ(record.Day.day, 2);
    // Read from the store and not from the manager, since the test itself has not called Save
    // after the second restart.
    EXPECT_FALSE(TZ::LocalDataManager::Instance().ReadGlobleData("Orvik_DailyData", DailyData{}).SignShowed)
        << "saved at once";
}

}  // namespace
}  // namespace dress_test

/*
 * Checks when interstitials open and how host configuration values reach the SDK control. Most
 * tests request an advertisement or let play time run, then read the host's journal of openAd
 * calls to see which placements opened. Timed interstitials follow a period taken from the "cp"
 * value and skip a turn that comes too soon after another advertisement's end. WithConfig puts
 * such values into the options before the game is built.
 */
#include <ostream>
#include <string>
#include <vector>

#include "framework/save/TZ_GameData.h"
#include "platform/host/SimAdNetwork.h"
#include "sdk/facade/HexloData.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

// Takes the map by value and moves it into the host options. The fixtures pass the result to their
// base constructor, so the values are in place when the game starts.
testing_support::HarnessOptions WithConfig(std::map<std::string, std::string> config) {
    testing_support::HarnessOptions options;
    options.host.config = std::move(config);
    return options;
}

class InterstitialTest : public SdkFixture {};

TEST_F(InterstitialTest, NothingShowsOnceRemovalIsBought) {
    control().ShowInsterAd(AdType::back);
    game().step();
    EXPECT_EQ(Placements("openAd"), std::vector<std::string>{"back"});

    TZ::GameData::Instance().SetUnlockAllInsertAds(true);
    // Drops the "back" opening made before the purchase, so that any openAd found below comes from
    // after it.
    host().ClearJournal();
    control().ShowInsterAd(AdType::back);
    control().ShowDelayInsterAd(AdType::level_win, 1);
    game().advance(70);  // past the timed interstitial too
    EXPECT_TRUE(host().Calls("openAd").empty());
}

TEST_F(InterstitialTest, DelayedOneOpensASecondLaterEvenWhenBoughtOffMeanwhileNot) {
    control().ShowDelayInsterAd(AdType::level_win, 1);
    game().advance(0.5);
    EXPECT_TRUE(host().Calls("openAd").empty());
    // 1.1 s have passed in total, just beyond the one-second delay.
    game().advance(0.6);
    EXPECT_EQ(Placements("openAd"), std::vector<std::string>{"level_win"});

    host().ClearJournal();
    control().ShowDelayInsterAd(AdType::level_fail, 1);
    // The request was accepted before the purchase, so the purchase has to be checked again when
    // the delay ends, not only when the call is made.
    TZ::GameData::Instance().SetUnlockAllInsertAds(true);
    game().advance(1.5);
    EXPECT_TRUE(host().Calls("openAd").empty()) << "bought while the second ran: still nothing";
}

TEST_F(InterstitialTest, NotReadyInterstitialOpensNothingAndShowsNoToast) {
    host().ads().Placement("back").ready = false;
    control().ShowInsterAd(AdType::back);
    game().step();
    EXPECT_TRUE(host().Calls("openAd").empty());
    // A rewarded request in the same state does show this toast; an interstitial the player did
    // not ask for stays silent.
    EXPECT_FALSE(ToastShown("广告加载中..."));
}

class TimedInterstitialTest : public SdkFixture {
protected:
    TimedInterstitialTest() : SdkFixture(WithConfig({{"cp", "5"}})) {}
};

TEST_F(TimedInterstitialTest, CpFiveOpensOneEveryFiveSecondsOutsideTheCoolDown) {
    EXPECT_EQ(control().CPTime, 5);
    host().ClearJournal();
    // Play time drives the timed turns. Starting it at 0 puts the first turn 5 s from here,
    // between the 4.9 s and 5.1 s checks.
    HexloData::PlayGameTime = 0;
    game().advance(4.9);
    EXPECT_TRUE(host().Calls("openAd").empty());
    game().advance(0.2);
    EXPECT_EQ(Placements("openAd"), std::vector<std::string>{"active_plaqueA"});
    // It ended at once: the turns within the 45 s cool-down pass (the one at
    // 50 s comes a frame short of it), the one at 55 s opens.
    game().advance(49.7);
    // 54.8 s have passed by now, just short of the turn at 55 s; the next half second crosses it.
    EXPECT_EQ(Placements("openAd").size(), 1u);
    game().advance(0.5);
    EXPECT_EQ(Placements("openAd"), (std::vector<std::string>{"active_plaqueA", "active_plaqueA"}));
}

// Another advertisement that ended a while ago, and whether the timed one's
// next turn opens.
struct CoolDownCase {
    // Also becomes part of the test's name, so it must be unique here and use only letters, digits
    // or underscores.
    const char* name;
    bool rewarded;          // a rewarded video, else an interstitial of the game
    host::SimAdAnswer answer;
    double endedAgo;        // seconds before the timed turn
    bool timedOpens;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const CoolDownCase& c, std::ostream* os) { *os << c.name; }


class TimedCoolDownTest : public SdkFixture, public ::testing::WithParamInterface<CoolDownCase> {
protected:
    TimedCoolDownTest() : SdkFixture(WithConfig({{"cp", "60"}})) {}
};

TEST_P(TimedCoolDownTest, TheTimedOneSkipsItsTurnWithin45SecondsOfAnotherAdvertisementsEnd) {
    const CoolDownCase& c = GetParam();
    // Set as the default for every placement and before the request, so it applies to whichever
    // kind of advertisement the case opens.
    host().ads().defaults.answer = c.answer;
    // The other one ends `endedAgo` seconds before the timed turn at 60 s.
    HexloData::PlayGameTime = 60.f - static_cast<float>(c.endedAgo);
    if (c.rewarded) control().ShowRewardAd([] {}, AdType::dj_mfzs);
    else control().ShowInsterAd(AdType::back);
    game().step();
    host().ClearJournal();
    // With endedAgo at 10, play time starts at 50, so 10.5 s carry it just past the turn at 60.
    game().advance(c.endedAgo + 0.5);
    EXPECT_EQ(Placements("openAd").size(), c.timedOpens ? 1u : 0u) << c.name;
    if (!c.timedOpens) {
        // A skipped turn is not made up early. For the case of 10 s the next turn comes 70 s after
        // the other advertisement's end, well outside the cool-down.
        game().advance(60);  // the turn after
        EXPECT_EQ(Placements("openAd"), std::vector<std::string>{"active_plaqueA"}) << c.name;
    }
}

// 10 and 40 lie inside the 45 s window and 50 lies outside it. The skipped video shows that an
// advertisement need not be completed to start the cool-down.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimedCoolDownTest,
    ::testing::Values(CoolDownCase{"RewardedTenSecondsAgo", true, host::SimAdAnswer::Complete, 10, false},
                      CoolDownCase{"SkippedRewardedFortySecondsAgo", true, host::SimAdAnswer::Skip, 40, false},
                      CoolDownCase{"InterstitialTenSecondsAgo", false, host::SimAdAnswer::Complete, 10, false},
                      CoolDownCase{"RewardedFiftySecondsAgo", true, host::SimAdAnswer::Complete, 50, true},
                      CoolDownCase{"InterstitialFiftySecondsAgo", false, host::SimAdAnswer::Complete, 50, true}),
    [](const auto& info) { return std::string(info.param.name); });

class NoTimedInterstitialTest : public SdkFixture {
protected:
    NoTimedInterstitialTest() : SdkFixture(WithConfig({{"cp", "0"}})) {}
};

TEST_F(NoTimedInterstitialTest, CpZeroOpensNone) {
    // Long enough for three turns of the default 60 s period, had zero fallen back to it.
    game().advance(200);
    EXPECT_TRUE(host().Calls("openAd").empty());
}

struct ConfigCase {
    std::map<std::string, std::string> config;
    std::string configAnswer;
    int cpTime;
    std::string shms;
};

// Does not use SdkFixture, because each case has to build its own game from its own configuration.
class ServerValuesTest : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(ServerValuesTest, ReachCpTimeAndShms) {
    const ConfigCase& c = GetParam();
    // Cleared before the game is built and again at the end, so no case meets an instance set by
    // another test.
    GardenTools::SetInstance(nullptr);
    testing_support::HarnessOptions options = WithConfig(c.config);
    options.host.configAnswer = c.configAnswer;
    testing_support::GameHarness game(options);
    game.advance(0.5);
    auto& control = HexloSDKControl::Instance();
    EXPECT_EQ(control.CPTime, c.cpTime);
    EXPECT_EQ(control.Shms, c.shms);
    EXPECT_EQ(game.host().Calls("initGameConfig").size(), 1u);
    GardenTools::SetInstance(nullptr);
}

// A number must fill the whole value: "5s" gives 60, not 5, and " 1" gives "0". A negative period
// is a valid number and is kept as it is.
INSTANTIATE_TEST_SUITE_P(
    Values, ServerValuesTest,
    ::testing::Values(ConfigCase{{{"cp", "5"}, {"shms", "1"}}, "0", 5, "1"},
                      ConfigCase{{{"cp", "abc"}, {"shms", "2"}}, "0", 60, "0"},   // junk: the defaults
                      ConfigCase{{{"cp", "5s"}, {"shms", " 1"}}, "0", 60, "0"},   // not whole numbers
                      ConfigCase{{}, "0", 60, "0"},                                 // both missing
                      ConfigCase{{{"cp", "-3"}}, "0", -3, "0"}));                   // off, as 0 is
}  // namespace
}  // namespace sdktest

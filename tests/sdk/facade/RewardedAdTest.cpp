/*
 * Follows a rewarded video from request to answer: one payment for a completed one, none for a
 * failed, skipped or dropped one. The tests script the simulated network's placement first, then
 * request through the control and let time pass, watching grants, the sound and whether a reward
 * is still pending. Only one request can wait at a time. Test mode bypasses the host and pays at
 * once.
 */
#include <string>
#include <vector>

#include "framework/save/TZ_GameData.h"
#include "platform/host/HostClassNames.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

using host::SimAdAnswer;

class RewardedAdTest : public SdkFixture {
protected:
    // Asks for a rewarded unlock and counts its rewards.
    void Request(AdType type = AdType::dj_mfzs) {
        control().ShowRewardAd([this] { ++grants; }, type);
    }
    // Returns the network's own record by reference, so a change must be made before the request
    // it is meant for and holds for later ones too.
    host::SimAdPlacement& Script(const std::string& name = "dj_mfzs") { return host().ads().Placement(name); }
    int grants = 0;
};

TEST_F(RewardedAdTest, CompletedAdPaysOnceAndGivesTheSoundBack) {
    Script().delay = 2;
    Request();
    game().step();
    EXPECT_TRUE(SoundPaused()) << "the game is muted while the advertisement plays";
    EXPECT_EQ(grants, 0);
    game().advance(2.1);
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(SoundPaused());
    EXPECT_FALSE(control().rewardPending());

    const auto opens = host().Calls("openAd");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].className, host::kSdkBridgeClass);
    EXPECT_EQ(Placements("openAd"), std::vector<std::string>{"dj_mfzs"});

    // Time passes well beyond the answer to show that the payment does not repeat.
    game().advance(3);
    EXPECT_EQ(grants, 1) << "the callback is gone after it ran";
}

TEST_F(RewardedAdTest, NotReadyShowsTheLoadingToastAndOpensNothing) {
    Script().ready = false;
    Request();
    game().step();
    EXPECT_TRUE(ToastShown("广告加载中..."));
    EXPECT_TRUE(host().Calls("openAd").empty());
    EXPECT_EQ(grants, 0);
    EXPECT_FALSE(SoundPaused());
    EXPECT_FALSE(control().rewardPending()) << "a refused request leaves nothing waiting";
}

TEST_F(RewardedAdTest, FailedOrSkippedAdGrantsNothingAndRestoresTheSound) {
    for (SimAdAnswer answer : {SimAdAnswer::Fail, SimAdAnswer::Skip}) {
        Script().answer = answer;
        Request();
        game().advance(0.2);
        EXPECT_EQ(grants, 0) << static_cast<int>(answer);
        EXPECT_FALSE(SoundPaused()) << static_cast<int>(answer);
        EXPECT_FALSE(control().rewardPending());
    }
}

TEST_F(RewardedAdTest, SecondTapBeforeTheAnswerIsRefusedSoOnlyOneRewardIsPaid) {
    Script().delay = 3;
    Request();
    game().step();
    Request();  // the impatient second tap
    // Another placement is refused as well: the wait belongs to the control as a whole, not to one
    // placement.
    Request(AdType::sign_mfzs);
    game().step();
    EXPECT_TRUE(ToastShown("广告加载中..."));
    EXPECT_EQ(host().Calls("openAd").size(), 1u);
    game().advance(3.5);
    EXPECT_EQ(grants, 1);

    Request();
    // The scripted delay of 3 s still applies to this request.
    game().advance(3.5);
    EXPECT_EQ(grants, 2) << "a new request after the answer is served";
}

TEST_F(RewardedAdTest, UnansweredRequestTimesOutWhenTheFocusReturnsAndALateAnswerPaysNothing) {
    // The network gives no answer by itself, so the test decides when one arrives by calling
    // Answer.
    Script().answer = SimAdAnswer::None;
    Request();
    game().step();
    ASSERT_TRUE(SoundPaused());
    game().focus(false);
    game().focus(true);
    EXPECT_FALSE(SoundPaused()) << "the sound is back with the focus";
    // The sound returns at once with the focus, but the request is dropped only some time later;
    // 1.5 s is enough to pass that grace period.
    game().advance(1.5);
    EXPECT_FALSE(control().rewardPending());

    host().ads().Answer("dj_mfzs", SimAdAnswer::Complete);
    game().step();
    EXPECT_EQ(grants, 0) << "an answer for a dropped request pays nothing";

    Script().answer = SimAdAnswer::Complete;
    Request(AdType::dj_mfzs);
    game().step();
    EXPECT_EQ(grants, 1) << "the placement works again after the time-out";
}

TEST_F(RewardedAdTest, AnAnswerThatArrivesWithTheFocusStillPays) {
    Script().answer = SimAdAnswer::None;
    Request();
    game().step();
    game().focus(false);
    game().focus(true);
    // Sent within the grace period after the focus came back, while the request is still waiting,
    // so it pays.
    host().ads().Answer("dj_mfzs", SimAdAnswer::Complete);
    game().step();
    EXPECT_EQ(grants, 1);
    // Passes the time-out as well, which must neither pay again nor take anything back.
    game().advance(1.5);
    EXPECT_EQ(grants, 1);
}

class TestModeTest : public SdkFixture {};

TEST_F(TestModeTest, RewardsAtOnceAndShowsNothing) {
    control().isTestAd = true;
    // Removes the calls made during start-up, which would otherwise fail the checks for an empty
    // journal.
    host().ClearJournal();
    int grants = 0;
    control().ShowRewardAd([&] { ++grants; }, AdType::dj_mfzs);
    // A request without a callback is accepted in test mode and leaves the count at 1.
    control().ShowRewardAd(nullptr, AdType::dj_mfzs);
    control().ShowInsterAd(AdType::back);
    control().ShowDelayInsterAd(AdType::level_win, 1);
    control().ShowBanner();
    control().CloseBanner();
    control().ShowYsAd(MsgShowType::T1);
    // Covers the one-second delay of the interstitial above, so a late opening would be seen.
    game().advance(2);
    EXPECT_EQ(grants, 1);
    // isAdReady is in the list because test mode does not even ask the host whether an
    // advertisement is ready.
    for (const char* method : {"openAd", "closeAd", "openYsAd", "isAdReady"})
        EXPECT_TRUE(host().Calls(method).empty()) << method;
}

}  // namespace
}  // namespace sdktest

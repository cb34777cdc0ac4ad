/*
 * Checks that the SDK control still copes when its managers have been destroyed, both while the
 * game quits and during play. One test hangs a component on a root node that closes the native ad
 * in its teardown and reports what it saw. The other destroys the manager nodes, makes a table of
 * calls, and compares the host's journal before and after.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "sdk/ad/ADManager.h"
#include "sdk/facade/HexloData.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

// A screen that closes its native ad in its teardown, as the contest result
// screen does. What it saw goes to the test, since it dies with the quit.
struct Teardown {
    bool ranWithoutManager = false;
    bool closed = false;
};
class ClosesNativeAdOnDestroy : public engine::Component {
public:
    // Points to a local of the test, so it must be set before the node is destroyed and the test
    // must outlive the teardown.
    Teardown* seen = nullptr;
    void OnDestroy() override {
        seen->ranWithoutManager = Kp::ADManager::Instance() == nullptr;
        HexloSDKControl::Instance().CloseYsAd();
        // Read inside the teardown, straight after the close call, because the restart goes on to
        // start the game again and a later reading could reflect the new run.
        seen->closed = !HexloData::isOpenYSAD;
    }
};

class ManagerGoneTest : public SdkFixture {
protected:
    void DestroyManagers() {
        auto& runtime = game().runtime();
        // A name with no node is passed over, so the helper does not depend on every manager being
        // present.
        for (const char* name : {"ADManager", "TjManager", "CoreManager"})
            if (engine::Node* manager = runtime.Find(name)) runtime.Destroy(manager);
        // The step lets the destruction finish before the instance is checked.
        game().step();
        ASSERT_EQ(Kp::ADManager::Instance(), nullptr);
    }
};

TEST_F(ManagerGoneTest, QuittingWithANativeAdOpenClosesItWithoutTheManager) {
    control().ShowYsAd(MsgShowType::T3);
    ASSERT_TRUE(HexloData::isOpenYSAD);
    // On the first root, so the quit tears it down after the SDK's objects.
    Teardown seen;
    game().runtime().roots().front()->AddComponent<ClosesNativeAdOnDestroy>()->seen = &seen;
    game().restart();
    EXPECT_TRUE(seen.ranWithoutManager);
    EXPECT_TRUE(seen.closed);
}

TEST_F(ManagerGoneTest, EveryCallIsANoOpOnceTheManagersAreGone) {
    control().ShowYsAd(MsgShowType::T3);
    DestroyManagers();
    // Counted after the managers are gone, so host calls made by opening the ad or by the teardown
    // belong to the baseline.
    const size_t hostCalls = host().journal().size();
    int rewarded = 0;
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"rewarded", [&] { control().ShowRewardAd([&] { ++rewarded; }, AdType::double_mfzs); }},
        {"interstitial", [&] { control().ShowInsterAd(AdType::level_win); }},
        {"delayed interstitial", [&] { control().ShowDelayInsterAd(AdType::level_fail, 1); }},
        {"banner", [&] { control().ShowBanner(); control().CloseBanner(); }},
        {"close native", [&] { control().CloseYsAd(); }},
        {"open native", [&] { control().ShowYsAd(MsgShowType::T3); }},
        {"message ad", [&] { control().ShowMsgAD(MsgShowType::T3, {}, {}); control().CloseMSGAD(); }},
        {"game ad", [&] { control().ShowGameAd(nullptr, "mini_video"); control().CloseGameAd("mini_video"); }},
        {"statistics", [&] { control().TJCustomEvent("e"); control().FinishLevel("l", "1"); control().StartLevel("l"); }},
        {"pages", [&] { control().OpenPrivacyPolicy(); control().OpenFeedback(); control().GetServerConfig(); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        call();
        // Longer than the one-second delay of the delayed interstitial, so a call that was merely
        // postponed would also show up.
        game().advance(1.5);
    }
    // Queries have to return something even without a manager: not ready, no data, an empty
    // address.
    EXPECT_FALSE(control().IsAdReady(AdType::double_mfzs));
    EXPECT_FALSE(control().GetNativeData("load_msg").has_value());
    EXPECT_EQ(control().GetFeedbackEmail(), "");
    EXPECT_FALSE(HexloData::isOpenYSAD);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(host().journal().size(), hostCalls) << "nothing reaches the host";
}

}  // namespace
}  // namespace sdktest

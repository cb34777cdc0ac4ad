/*
 * Drives the ad manager inside the running game, playing the host's part by posting messages to
 * it. The tests check which registered callbacks hear a payload, with which values, and whether
 * they stay registered afterwards. For the other direction they read the host's journal to see
 * which ads were opened and with what arguments. The simulated ads are kept from answering by
 * themselves, so the posted payload is the only answer.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/host/Messages.h"
#include "sdk/ad/ADManager.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

using Kp::ADResult;

class ADManagerCallbackTest : public SdkFixture {
protected:
    // Without this the simulated host could answer an opened ad itself, and its result would mix
    // with the one a test sends.
    ADManagerCallbackTest() { host().ads().defaults.answer = host::SimAdAnswer::None; }
    Kp::ADManager& ads() { return *Kp::ADManager::Instance(); }
    // Posts to the receiver by name and then steps one frame, so the effect can be checked as soon
    // as Send returns.
    void Send(const std::string& method, const std::string& payload) {
        host::Messages::Get().Post("ADManager", method, payload);
        game().step();
    }
};

struct VideoCase {
    const char* what;
    std::string payload;
    std::optional<ADResult> result;  // nullopt: the callback is not called
};

TEST_F(ADManagerCallbackTest, VideoCallBackPayloads) {
    // Code 0 is success, 1 is failure and any other number means not ready. A readable answer
    // whose result is missing or not a number counts as failed. Payloads that can't be read, have
    // too many fields or name another placement reach no one, and the callback goes on waiting.
    const std::vector<VideoCase> cases = {
        {"success", R"({"adName":"dj_mfzs","adResult":0})", ADResult::Success},
        {"failed", R"({"adName":"dj_mfzs","adResult":1})", ADResult::Failed},
        {"other code", R"({"adName":"dj_mfzs","adResult":2})", ADResult::NotReady},
        {"minus one", R"({"adName":"dj_mfzs","adResult":-1})", ADResult::NotReady},
        {"no result field", R"({"adName":"dj_mfzs"})", ADResult::Failed},
        {"result not a number", R"({"adName":"dj_mfzs","adResult":"0","ecpm":"x"})", ADResult::Failed},
        {"blank", "  ", std::nullopt},
        {"not JSON", "garbage", std::nullopt},
        {"six fields", R"({"adName":"dj_mfzs","adResult":0}#a#b#c#d#e)", std::nullopt},
        {"another placement", R"({"adName":"back","adResult":0})", std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<ADResult> got;
        // Rows that expect no call leave their callback registered. It holds a reference to that
        // row's result list, which is gone by now, so it must be removed before the next answer
        // arrives.
        ads().callFunDt.clear();
        ads().OpenAd("dj_mfzs", [&](ADResult r, const Kp::ADParam*) { got.push_back(r); }, nullptr);
        Send("VideoCallBack", c.payload);
        if (c.result) {
            EXPECT_EQ(got, std::vector<ADResult>{*c.result}) << c.what;
            EXPECT_FALSE(ads().callFunDt.count("dj_mfzs")) << c.what << ": forgotten after the answer";
        } else {
            EXPECT_TRUE(got.empty()) << c.what;
            EXPECT_TRUE(ads().callFunDt.count("dj_mfzs")) << c.what << ": still waiting";
        }
    }
}

TEST_F(ADManagerCallbackTest, TwoOpensOfOnePlacementBothHearTheOneAnswerInOrder) {
    std::vector<int> order;
    ads().OpenAd("dj_mfzs", [&](ADResult, const Kp::ADParam*) { order.push_back(1); }, nullptr);
    ads().OpenAd("dj_mfzs", [&](ADResult, const Kp::ADParam*) { order.push_back(2); }, nullptr);
    Send("VideoCallBack", R"({"adName":"dj_mfzs","adResult":0})");
    // The first answer has used up both callbacks, so this repeat must add nothing to the order.
    Send("VideoCallBack", R"({"adName":"dj_mfzs","adResult":0})");
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ADManagerCallbackTest, NotReadyPlacementAnswersAtOnceAndRegistersNothing) {
    // With the placement not ready, OpenAd calls back before it returns, with a null parameter and
    // without a frame being stepped. The sound is not paused and the host is not asked to open
    // anything.
    host().ads().Placement("dj_mfzs").ready = false;
    std::vector<ADResult> got;
    ads().OpenAd("dj_mfzs", [&](ADResult r, const Kp::ADParam* p) {
        got.push_back(r);
        EXPECT_EQ(p, nullptr);
    }, nullptr);
    EXPECT_EQ(got, std::vector<ADResult>{ADResult::NotReady});
    EXPECT_TRUE(ads().callFunDt.empty());
    EXPECT_FALSE(SoundPaused());
    EXPECT_TRUE(host().Calls("openAd").empty());
    // A null callback is refused at registration instead of failing later, when an answer comes
    // in.
    EXPECT_THROW(ads().AddCallBackFun("x", nullptr), std::invalid_argument);
}

TEST_F(ADManagerCallbackTest, AdStartAndSplashPayloads) {
    std::vector<std::pair<bool, std::string>> starts;
    // A start callback is used up by one message, whether it says true or false, so it is
    // registered again before the second one.
    auto listen = [&] {
        ads().AddPlayCallBackFun("dj_mfzs", [&](bool play, const std::string& name) { starts.push_back({play, name}); });
    };
    listen();
    Send("AdStart", "true#dj_mfzs");
    listen();
    Send("AdStart", "false#dj_mfzs");
    Send("AdStart", "true#dj_mfzs");  // nobody waits any more
    // An empty payload must be ignored without disturbing anything.
    Send("AdStart", "");
    EXPECT_EQ(starts, (std::vector<std::pair<bool, std::string>>{{true, "dj_mfzs"}, {false, "dj_mfzs"}}));

    struct SplashCase {
        std::string payload;
        std::optional<std::pair<Kp::CoolSplash, std::string>> heard;
    };
    // The state comes as a name or as a number, where 0 is Show, 1 is Error and 2 is Close. The
    // text after the # is passed on for OpenFail, Show and Error, but dropped for Loading and
    // OpenSuccess. An unlisted state such as Reward, or an empty payload, does not call back.
    const std::vector<SplashCase> cases = {
        {"OpenFail#boom", {{Kp::CoolSplash::OpenFail, "boom"}}},
        {"Loading#anything", {{Kp::CoolSplash::Loading, ""}}},
        {"Show", {{Kp::CoolSplash::Show, ""}}},
        {"0#info", {{Kp::CoolSplash::Show, "info"}}},
        {"1#err", {{Kp::CoolSplash::Error, "err"}}},
        {"2", {{Kp::CoolSplash::Close, ""}}},
        {"OpenSuccess#x", {{Kp::CoolSplash::OpenSuccess, ""}}},
        {"Reward#x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<std::pair<Kp::CoolSplash, std::string>> heard;
        // Set again for each row, because the callback writes to that row's own variable.
        ads().SetCoolSplashCallBack([&](Kp::CoolSplash s, const std::string& info) { heard = {s, info}; });
        Send("CoolSplashCallBack", c.payload);
        EXPECT_EQ(heard, c.heard) << c.payload;
    }
}

TEST_F(ADManagerCallbackTest, MessageAdSendsItsRectanglesAsJsonInPixels) {
    // A 200 x 100 unit rectangle in the middle of the 1080 x 1920 canvas on a
    // 540 x 960 screen: half the units in pixels, measured from the top left.
    engine::Node* show = engine::Node::Create("show", game().find("CanvasRoot/Canvas"));
    show->SetSizeDelta({200, 100});
    ads().ShowMsgAD("load_msg", show, {show}, nullptr, nullptr);
    ads().ShowMsgAD("load_msg", show, {}, nullptr, nullptr);
    const auto calls = host().Calls("showMsgAD");
    ASSERT_EQ(calls.size(), 2u);
    // The scale is 540 / 1080 = 0.5, so 200 x 100 units become 100 x 50 pixels. Centred, that
    // leaves (540 - 100) / 2 = 220 on the left and (960 - 50) / 2 = 455 above. The node also
    // serves as its own click area in the first call; the second has no click areas and must send
    // an empty array, not leave the field out.
    const std::string rect = R"({"w":100,"h":50,"x":220,"y":455})";
    EXPECT_EQ(std::get<std::string>(calls[0].args[1]), R"({"showRect":)" + rect + R"(,"clickRect":[)" + rect + "]}");
    EXPECT_EQ(std::get<std::string>(calls[1].args[1]), R"({"showRect":)" + rect + R"(,"clickRect":[]})");
}

TEST_F(ADManagerCallbackTest, NativeAdOutsideAnyCanvasIsSkipped) {
    // Created without a parent, so there is no canvas to take a scale from.
    engine::Node* loose = engine::Node::Create("loose");
    ads().OpenYsAd(loose, "load_msg");
    EXPECT_TRUE(host().Calls("openYsAd").empty()) << "a zero-sized canvas would divide by zero";
    EXPECT_TRUE(SdkLogged("native ad skipped"));
}

TEST_F(ADManagerCallbackTest, WaitingNativeAdOpensOnceReadyAndIsNotStartedTwice) {
    host().ads().Placement("load_msg").ready = false;
    engine::Node* show = engine::Node::Create("show", game().find("CanvasRoot/Canvas"));
    ads().OpenYsAdWhenReady(show, "load_msg");
    // The first request is still waiting, so this one is only logged and must not lead to a second
    // open later.
    ads().OpenYsAdWhenReady(show, "load_msg");
    EXPECT_TRUE(SdkLogged("Don't open same positionName repeated!"));
    game().advance(3);
    EXPECT_TRUE(host().Calls("openYsAd").empty());
    host().ads().Placement("load_msg").ready = true;
    // The waiting request notices the change by itself within this time, opens the ad once and
    // removes its entry from ysEnumDics.
    game().advance(1.1);
    EXPECT_EQ(host().Calls("openYsAd").size(), 1u);
    EXPECT_TRUE(ads().ysEnumDics.empty());
}

}  // namespace
}  // namespace sdktest

/*
 * Exercises the core manager against a simulated host and checks what it returns, which callbacks
 * run and which host calls it makes. A case plants the host's answer under a method name or in the
 * host settings, then asks the manager; the loops change the answer between two questions in one
 * run, so they need the manager to ask the host again instead of keeping its first answer. Answers
 * that come later arrive either by a direct call or as a posted message followed by a step.
 */
#include <map>
#include <string>
#include <vector>

#include "platform/host/Messages.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "sdk/ad/ADManager.h"
#include "sdk/core/CoreManager.h"
#include "sdk/extend/TimerTask.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

class CoreManagerTest : public SdkFixture {
protected:
    // Dereferences Instance() without a check, so it must not be used once the manager has been
    // destroyed; the test that destroys it compares the pointer itself.
    Kp::CoreManager& core() { return *Kp::CoreManager::Instance(); }
    // The handler holds its own copy of the value and ignores the call's arguments. Planting a
    // second answer for the same method replaces the first, which the loops below depend on.
    void Answer(const std::string& method, host::Value v) {
        host().SetHandler(method, [v](const auto&) { return v; });
    }
};

TEST_F(CoreManagerTest, ConfigAnswerReachesTheWaitingCallbackOnce) {
    struct Case {
        std::string answer;
        bool result;
    };
    // Only "0" counts as success; "1" and an empty answer are both reported as false.
    for (const Case& c : std::vector<Case>{{"0", true}, {"1", false}, {"", false}}) {
        std::vector<bool> heard;
        core().InitGameConfig([&](bool r) { heard.push_back(r); });
        core().GetGameConfigCallBack(c.answer);
        // This second answer is a success on purpose: a callback still registered would add
        // another true, and the one-element comparison would fail.
        core().GetGameConfigCallBack("0");
        EXPECT_EQ(heard, std::vector<bool>{c.result}) << '"' << c.answer << '"';
    }
    std::vector<int> heard;
    core().InitGameConfig([&](bool) { heard.push_back(1); });
    core().InitGameConfig(2, [&](bool) { heard.push_back(2); });
    host::Messages::Get().Post("CoreManager", "GetGameConfigCallBack", "0");
    game().step();
    EXPECT_EQ(heard, std::vector<int>{2}) << "a second request replaces the first";
    // Two requests were made, so back() is the later one, and its single argument is the 2 given
    // to the overload.
    EXPECT_EQ(host().Calls("initGameConfig").back().args, std::vector<host::Value>{2});
}

TEST_F(CoreManagerTest, ALongFrameMakesOneHeartbeat) {
    // The task list is static and outlives the test. It is emptied here so that no other task
    // interferes, and again at the end because the task holds a reference to the local counter.
    Kp::Extend::TimerTask::taskList().clear();
    int beats = 0;
    Kp::Extend::TimerTask::AddTask(1, [&](int) { ++beats; }, "beat", -1);
    // One frame of 2.5 seconds passes a timer standing at 1. It gives one beat, not two, and the
    // timer is back at exactly 1, so the 1.5 seconds of overshoot are dropped and not carried into
    // the next second.
    core().timer = 1;
    game().game().Step(2.5f);
    EXPECT_EQ(beats, 1);
    EXPECT_EQ(core().timer, 1.f);
    // Three more beats join the first to make 4; the extra 0.1 second keeps the third one clear of
    // the boundary.
    game().advance(3.1);
    EXPECT_EQ(beats, 4) << "one per second of ordinary frames";
    Kp::Extend::TimerTask::taskList().clear();
}

TEST_F(CoreManagerTest, OverseaByChannelAndCountry) {
    struct Case {
        std::string channel, country;
        bool oversea;
    };
    // A Google channel is oversea even with country CN, while huawei stays domestic even with US,
    // so the country alone never decides these rows.
    for (const Case& c : std::vector<Case>{{"GooglePlay", "CN", true},
                                           {"google", "US", true},
                                           {"appleoversea", "US", true},
                                           {"AppleOversea", "CN", false},
                                           {"huawei", "US", false}}) {
        Answer("getChannel", c.channel);
        Answer("getCountry", c.country);
        EXPECT_EQ(core().IsOverSea(), c.oversea) << c.channel << " " << c.country;
    }
}

TEST_F(CoreManagerTest, LaunchOptionsOfAFlatObject) {
    struct Case {
        std::string answer;
        std::map<std::string, std::string> options;
    };
    // In the last row the url value has a colon of its own and "e" has no value, so both pieces
    // are dropped and only a=b is left. An empty answer gives an empty map, just as "{}" does.
    for (const Case& c : std::vector<Case>{
             {"{}", {}},
             {"", {}},
             {R"({"a":"b","c":"d"})", {{"a", "b"}, {"c", "d"}}},
             {R"({"a":"b","url":"http://x","e"})", {{"a", "b"}}},  // pieces that are no flat entry are skipped
         }) {
        Answer("getLaunchOption", c.answer);
        EXPECT_EQ(core().GetLaunchOption(), c.options) << c.answer;
    }
}

TEST_F(CoreManagerTest, AssetConfigurationIsReadForTheExactChannel) {
    // The first google element has no Email, so the lookup has to go on to the second one. That
    // one also carries an attribute, which must not hinder the match, and an entity that has to
    // come back as a plain ampersand.
    host().settings().assets["GameConfig.xml"] =
        "<?xml version=\"1.0\"?>\n<!-- shipped with the host -->\n<root>\n"
        "  <huawei><Email>hw@example.com</Email></huawei>\n"
        "  <google><Name>q</Name></google>\n"
        "  <google attr='1'><Email>help&amp;play@example.com</Email></google>\n"
        "</root>";
    struct Case {
        std::string channel, key, value;
    };
    // "Google" finds nothing because the channel is compared with its case; an unknown key or
    // channel gives empty text, not an error.
    for (const Case& c : std::vector<Case>{{"google", "Email", "help&play@example.com"},
                                           {"huawei", "Email", "hw@example.com"},
                                           {"Google", "Email", ""},
                                           {"google", "Phone", ""},
                                           {"oppo", "Email", ""}}) {
        Answer("getChannel", c.channel);
        EXPECT_EQ(core().getGameConfigXmlByKey(c.key), c.value) << c.channel << "/" << c.key;
    }
    // The Email element is well formed, but google is never closed, so nothing is taken from the
    // file at all.
    host().settings().assets["GameConfig.xml"] = "<root><google><Email>x</Email></root>";
    Answer("getChannel", std::string("google"));
    EXPECT_EQ(core().getGameConfigXmlByKey("Email"), "") << "a broken file gives nothing";
}

TEST_F(CoreManagerTest, ManagersAreNamedObjectsThatReceiveTheHostsAnswers) {
    EXPECT_EQ(core().node()->name(), "CoreManager");
    EXPECT_EQ(core().mTag, "Core");
    EXPECT_EQ(Kp::ADManager::Instance()->mTag, "AD");
    EXPECT_EQ(Kp::ADManager::Instance(), Kp::ADManager::Instance());
    EXPECT_NE(game().runtime().Find("ADManager"), nullptr);

    engine::Runtime::Current().Destroy(core().node());
    game().step();
    EXPECT_EQ(Kp::CoreManager::Instance(), nullptr) << "not made again in the same run";
    // Restarting lifts the block on creation, and half a second of frames passes before the
    // instance is asked for again.
    game().restart();
    game().advance(0.5);
    EXPECT_NE(Kp::CoreManager::Instance(), nullptr) << "a new run has its own";
}

TEST_F(CoreManagerTest, FeedbackEmailComesFromThePublishersConfiguration) {
    // Without a configured address the result is wholly empty; the label is not shown by itself.
    EXPECT_EQ(control().GetFeedbackEmail(), "");
    host().settings().corgameConfig["Email"] = "help@example.com";
    EXPECT_EQ(control().GetFeedbackEmail(), "客服联系：help@example.com");
    control().OpenPrivacyPolicy();
    control().OpenUserAgreement();
    control().OpenFeedback();
    EXPECT_EQ(host().Calls("openPrivacyPolicy").size(), 1u);
    EXPECT_EQ(host().Calls("openUserAgreement").size(), 1u);
    EXPECT_EQ(host().Calls("openFeedback").size(), 1u);
}

}  // namespace
}  // namespace sdktest

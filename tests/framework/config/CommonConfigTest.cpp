/*
 * Follows the remote configuration from its request through parsing to the completion event that
 * listeners wait for. The component runs on a simulated host with a fake clock and a fake
 * transport, so a test either answers a recorded transfer or hands the answer text straight to the
 * parser. A counter fed by the event shows how often completion was announced. Two sources feed
 * it, an answer that could be read and a fallback at about five seconds, and much of the code here
 * is about how these two combine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/config/CommonConfig.h"
#include "framework/events/EventCenter.h"
#include "framework/utils/http/NetHttpClient.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/host/SimHost.h"
#include "tests/framework/utils/http/FakeHttpTransport.h"
#include "tests/support/GameHarness.h"

namespace {

using TZ::CommonConfig;
using Values = std::vector<std::string>;

// Sets up the host bridge before the runtime and fills in the component's fields before the first
// step, since the address is composed from projectId once frames run.
class CommonConfigTest : public ::testing::Test {
protected:
    CommonConfigTest() {
        host::Bridge::Set(&host_);
        engine::RuntimeOptions options;
        options.dataDir = dir_.path();
        options.clock = std::make_shared<engine::FakeClock>();
        runtime_ = std::make_unique<engine::Runtime>(options);
        // Listeners live in a static table, so leftovers are cleared before the counter is added;
        // clearing later would remove it again.
        TZ::EventCenter::Clear();
        TZ::CallBack<> onComplete;
        onComplete.invoke = [this] { ++completions; };
        TZ::EventCenter::AddListener(TZ::CommonConfigEvent::ConfigComplete, onComplete);
        node_ = engine::Node::Create("CommonConfig");
        config = node_->AddComponent<CommonConfig>();
        config->projectId = "p1";
        config->SwitchInter = "SwitchInter";
        config->NaturalKey = "Natural";
        config->NaturalKeyTest = "NaturalTest";
        config->SetTransport(fake);
    }
    // Undoes the static state first: the test group hook, then the listener, which holds a pointer
    // to this object. The runtime goes before the bridge is cleared, so components are not
    // destroyed without a host.
    ~CommonConfigTest() override {
        CommonConfig::ABTestGroup = nullptr;
        TZ::EventCenter::Clear();
        runtime_.reset();
        host::Bridge::Set(nullptr);
    }
    void Advance(double seconds) {
        // Turns seconds into whole frames of a sixtieth: 0.1 gives 6 and 5.5 gives 330. The added
        // half rounds to the nearest frame, where a plain cast would lose one if the product fell
        // just below a whole number.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) runtime_->Step(1.f / 60.f);
    }

    engine::LogCapture logs;
    std::shared_ptr<http_test::FakeHttpTransport> fake = std::make_shared<http_test::FakeHttpTransport>();
    CommonConfig* config = nullptr;
    int completions = 0;

private:
    testing_support::TempDir dir_;
    host::SimHost host_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::Node* node_ = nullptr;
};

// Two keys carry the prefix 230 and one carries 231, so filtering by version leaves two entries.
constexpr const char* kGoodAnswer = R"({"code": 200, "data": [
    {"configKey": "230_SwitchInter", "configValue": "1,30,60"},
    {"configKey": "231_SwitchInter", "configValue": "0"},
    {"configKey": "230_NaturalTest", "configValue": "7"}]})";

TEST_F(CommonConfigTest, ComposesItsAddressAndSendsNothingWithoutAHost) {
    Advance(0.1);
    EXPECT_EQ(config->url, "/api/tirra/game/config/v1/p1/prefix");
    EXPECT_TRUE(logs.Contains("当前使用的是：WiFi，请放心更新！"));
    Advance(6);
    // With no service host the request is not sent, yet the fallback still announces completion,
    // so listeners are not left waiting.
    EXPECT_TRUE(fake->transfers.empty());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(logs.Contains("请求没有回来"));
}

TEST_F(CommonConfigTest, GoodAnswerKeepsOnlyThisVersionAndEveryAnswerCompletes) {
    Advance(2);
    config->AnalysisCommonConfig(kGoodAnswer);
    EXPECT_TRUE(config->isSucceed);
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(config->GetCommonConfigDatas());
    EXPECT_EQ(config->GetCommonConfigDatas()->size(), 2u);
    // The value is stored as one text, "1,30,60", and split at the commas when asked for.
    EXPECT_EQ(config->GetSwitchInter(), (Values{"1", "30", "60"}));
    EXPECT_TRUE(logs.Contains("动态插屏开关：1"));
    EXPECT_EQ(config->GetNaturalConfig(), (Values{"7"})) << "test group 0 reads the test key";
    CommonConfig::ABTestGroup = [] { return 1; };
    // Group 1 does not read the test key, and the table holds no entry to give it, so the result
    // is empty instead of falling back to the "7" of the other group.
    EXPECT_FALSE(config->GetNaturalConfig());
    EXPECT_FALSE(config->GetABTestConfig());

    Advance(4);  // past the fallback
    // Six seconds have now passed in all, beyond the fallback's moment, and the count has not
    // moved.
    EXPECT_EQ(completions, 1) << "the fallback stays quiet after an answer";
    config->AnalysisCommonConfig(R"({"code": "200", "data": []})");
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(config->GetCommonConfigDatas()->size(), 0u) << "a later answer starts a new table";
}

// One answer text with what it should cause at once. The flag completesAtOnce also stands for the
// expected isSucceed.
struct AnswerCase {
    const char* name;
    const char* answer;
    bool completesAtOnce;
    const char* log;  // "" for none expected
    size_t entries;   // kept when it completes
};

class CommonConfigAnswers : public CommonConfigTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(CommonConfigAnswers, ParseThenFallback) {
    const AnswerCase& c = GetParam();
    Advance(1);
    config->AnalysisCommonConfig(c.answer);
    EXPECT_EQ(completions, c.completesAtOnce ? 1 : 0);
    EXPECT_EQ(config->isSucceed, c.completesAtOnce);
    // An empty log text skips this check; it does not prove that nothing was logged.
    if (*c.log) {
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, c.log));
    }
    if (c.completesAtOnce) {
        ASSERT_TRUE(config->GetCommonConfigDatas());
        EXPECT_EQ(config->GetCommonConfigDatas()->size(), c.entries);
    }
    Advance(5);
    // Both kinds end at one completion after six seconds: a readable answer gave it at once and
    // silenced the fallback, and for the others the fallback supplied it.
    EXPECT_EQ(completions, 1) << "the fallback completes what the answer did not";
}

// The cases split at the top level of the JSON. With a code and a data list present, even a wrong
// code or a broken entry completes with the entries read so far; without them nothing completes
// until the fallback.
INSTANTIATE_TEST_SUITE_P(
    Answers, CommonConfigAnswers,
    ::testing::Values(
        AnswerCase{"StringCode", R"({"code": "200", "data": [{"configKey": "230_a", "configValue": "x"}]})", true, "", 1},
        AnswerCase{"WrongCodeStillReadsData", R"({"code": 500, "data": [{"configKey": "230_a", "configValue": "x"}]})",
                   true, "配置获取失败，错误码：500", 1},
        AnswerCase{"MalformedEntryKeepsEarlierOnes",
                   R"({"code": 200, "data": [{"configKey": "230_a", "configValue": "x"}, {"configKey": 5}]})", true,
                   "配置解析失败，请检查配置格式", 1},
        AnswerCase{"BadJson", "{code: 200", false, "config answer is not a JSON object", 0},
        AnswerCase{"NoCode", R"({"data": []})", false, "", 0},
        AnswerCase{"NoData", R"({"code": 200})", false, "without a \"data\" list", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommonConfigTest, AnswerAfterTheFallbackStillDelivers) {
    Advance(5.1);
    EXPECT_EQ(completions, 1);
    // The fallback announces completion without claiming success, so a listener has to look at
    // isSucceed to tell the two apart.
    EXPECT_FALSE(config->isSucceed);
    config->AnalysisCommonConfig(kGoodAnswer);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(config->isSucceed);
    EXPECT_EQ(config->GetSwitchInter(), (Values{"1", "30", "60"}));
}

TEST_F(CommonConfigTest, DataThatIsNotAListIsAParseFailureThatCompletes) {
    Advance(1);
    config->AnalysisCommonConfig(R"({"code": 200, "data": {"configKey": "230_a", "configValue": "x"}})");
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "配置解析失败，请检查配置格式"));
    EXPECT_EQ(completions, 1);
    // Success here means that an answer was handled, not that a table exists. Data of the wrong
    // type counts as a completed parse failure, unlike missing data, so callers must still check
    // the table for null.
    EXPECT_TRUE(config->isSucceed);
    EXPECT_FALSE(config->GetCommonConfigDatas()) << "no table is started";
    Advance(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(CommonConfigTest, WithAHostItAsksAndRetriesOnce) {
    config->serviceHost = "https://config.example";
    Advance(0.1);
    ASSERT_EQ(fake->transfers.size(), 1u);
    EXPECT_EQ(fake->transfers[0]->request.url, "https://config.example/api/tirra/game/config/v1/p1/prefix");
    EXPECT_EQ(fake->transfers[0]->request.timeoutMs, 5000);
    // A server error counts as a failed try and leads to the second transfer.
    fake->transfers[0]->Answer(503, "");
    Advance(0.1);
    ASSERT_EQ(fake->transfers.size(), 2u) << "the second of two tries";
    fake->transfers[1]->Answer(200, kGoodAnswer);
    Advance(0.1);
    EXPECT_TRUE(config->isSucceed);
    EXPECT_EQ(completions, 1);
    // The count stays at two: a good answer ends the asking.
    EXPECT_EQ(fake->transfers.size(), 2u);
}

TEST_F(CommonConfigTest, TheRetryAfterATimedOutFirstTryStillDelivers) {
    config->serviceHost = "https://config.example";
    Advance(0.1);
    ASSERT_EQ(fake->transfers.size(), 1u);
    // The request's limit is 5000 ms, so 5.5 seconds passes both the timeout and the fallback. The
    // completion counted next is the fallback's; the late answer then adds the second.
    Advance(5.5);  // the fallback completes and the first try times out
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(logs.Contains("请求没有回来"));
    ASSERT_EQ(fake->transfers.size(), 2u) << "the second try still goes out";
    fake->transfers[1]->Answer(200, kGoodAnswer);
    Advance(0.1);
    EXPECT_TRUE(config->isSucceed);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(config->GetSwitchInter(), (Values{"1", "30", "60"}));
}

TEST(CommonConfigTools, ArrayToString) {
    // An empty list gives empty text, and the separator stands between items without one at the
    // end.
    EXPECT_EQ(CommonConfig::arrayToString({}), "");
    EXPECT_EQ(CommonConfig::arrayToString({"1", "2", "3"}), "1,2,3");
}

}  // namespace

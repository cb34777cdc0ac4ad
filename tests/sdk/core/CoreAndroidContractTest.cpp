/*
 * Pins down the contract between CoreAndroid and the Java side: which host method an operation
 * calls, with which arguments, on which class, and how the answer is turned into a result. SimHost
 * stands in for the device and writes each call into a journal, which the tests read back. Further
 * tests cover the operations that send nothing, the defaults of CoreBase, and the choice of target
 * class when the bridge classes are absent.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/host/HostClassNames.h"
#include "sdk/core/CoreAndroid.h"
#include "tests/sdk/HostFixture.h"

namespace sdktest {
namespace {

using host::Value;
using Args = std::vector<Value>;

// One row of the contract: call runs an operation on CoreAndroid, and method and args are what the
// journal must then hold. The operation text only labels a failure, so overloads can carry a note.
struct CallCase {
    const char* operation;
    std::function<void(Kp::CoreAndroid&)> call;
    const char* method;
    Args args;
};

// core is made anew for each test and reaches the simulated host through the bridge the fixture
// sets up.
class CoreAndroidContractTest : public HostFixture {
protected:
    Kp::CoreAndroid core;
};

TEST_F(CoreAndroidContractTest, EachOperationIsOneCallOfItsHostMethodWithItsArguments) {
    // The notification row captures info by reference, so it has to live as long as the cases.
    const Kp::CoreBase::StringMap info{{"k", "v"}};
    // Arguments are compared by type as well as value, which is why the time is written as
    // int64_t{99}: a plain 99 would be held as an int and not match. Some rows send less or more
    // than they were given. gameSystemLogin drops its final flag, ReportUserData its action and
    // OpenFeedback an empty title; OpenClientCenter adds true, and gameSystemQuery fills the
    // missing fields with empty texts and zeros. setGameSystemUrl ends the address with one slash
    // and passes the version on only when it is above 2, so "10" is sent although it sorts before
    // "2" as text.
    const std::vector<CallCase> cases = {
        // The naming rule: the operation with its first letter in lower case.
        {"OpenPrivacyPolicy", [](auto& c) { c.OpenPrivacyPolicy(); }, "openPrivacyPolicy", {}},
        {"OpenUserAgreement", [](auto& c) { c.OpenUserAgreement(); }, "openUserAgreement", {}},
        {"OpenFeedback()", [](auto& c) { c.OpenFeedback(); }, "openFeedback", {}},
        {"OpenDialogWeb", [](auto& c) { c.OpenDialogWeb("u", "t"); }, "openDialogWeb", {"u", "t"}},
        {"CancleNotification", [](auto& c) { c.CancleNotification(7); }, "cancleNotification", {7}},
        {"InitGameConfig", [](auto& c) { c.InitGameConfig(1); }, "initGameConfig", {1}},
        {"SetAuthForceClose", [](auto& c) { c.SetAuthForceClose(true); }, "setAuthForceClose", {true}},
        {"gameSystemBind", [](auto& c) { c.gameSystemBind("l", "a", "v", "h", "n", 3); }, "gameSystemBind",
         {"l", "a", "v", "h", "n", 3}},
        {"SumbitRankData", [](auto& c) { c.SumbitRankData("u", 1, 2, 3, 4); }, "sumbitRankData", {"u", 1, 2, 3, 4}},
        {"PushSubscribe", [](auto& c) { c.PushSubscribe("1", "b", "p"); }, "pushSubscribe", {"1", "b", "p"}},
        // The exceptions.
        {"GetCDKeyInfo", [](auto& c) { c.GetCDKeyInfo("k"); }, "getDhmInfo", {"k"}},
        {"CDKeyIsSupport", [](auto& c) { c.CDKeyIsSupport(); }, "CDKeyIsSupport", {}},
        {"GetPackageName", [](auto& c) { c.GetPackageName(); }, "getPkgName", {}},
        {"isRedeemEnable", [](auto& c) { c.isRedeemEnable(); }, "redeemEnable", {}},
        {"getProductData", [](auto& c) { c.getProductData(); }, "getProdouctData", {}},
        {"getProductDataV3", [](auto& c) { c.getProductDataV3(); }, "getProdouctDataV3", {}},
        {"setIsShowLog", [](auto& c) { c.setIsShowLog(true); }, "setLogFlag", {true}},
        {"SetLoginId", [](auto& c) { c.SetLoginId("a"); }, "setAccountId", {"a"}},
        {"GetAuthState", [](auto& c) { c.GetAuthState(); }, "authState", {}},
        {"AuthCertify", [](auto& c) { c.AuthCertify("n", "id"); }, "certification", {"n", "id"}},
        {"OpenWebGLGame", [](auto& c) { c.OpenWebGLGame("u"); }, "OpenWebGLGame", {"u"}},
        {"RequestPermission", [](auto& c) { c.RequestPermission("a#b"); }, "requestPermissions", {"a#b"}},
        {"SpecialScreenCheck", [](auto& c) { c.SpecialScreenCheck(); }, "checkHasCutout", {}},
        {"Log", [](auto& c) { c.Log("tag", "msg"); }, "d", {"tag", "msg"}},
        {"OpenRealNameAuth", [](auto& c) { c.OpenRealNameAuth(); }, "openAuth", {}},
        {"ShowBlackDialog", [](auto& c) { c.ShowBlackDialog(); }, "checkAndShowDialogIfBlacklist", {}},
        {"Fastmark", [](auto& c) { c.Fastmark(); }, "isCommentSupport", {}},
        {"IsSupportJumpComment", [](auto& c) { c.IsSupportJumpComment(); }, "isCommentSupport", {}},
        {"JumpComment", [](auto& c) { c.JumpComment(); }, "launchAppComment", {}},
        {"gameSystemGetServerTime", [](auto& c) { c.gameSystemGetServerTime(); }, "gameSystemServerTime", {}},
        {"GetIsHarmonyOs", [](auto& c) { c.GetIsHarmonyOs(); }, "getIsHarmonyOs", {}},
        {"OpenFeedback(id, \"\")", [](auto& c) { c.OpenFeedback("id", ""); }, "openFeedback", {"id"}},
        {"OpenFeedback(id, title)", [](auto& c) { c.OpenFeedback("id", "t"); }, "openFeedback", {"id", "t"}},
        {"NotifyNotification", [&](auto& c) { c.NotifyNotification(1, "b", int64_t{99}, 5, &info); },
         "notifyNotification", {1, "b", int64_t{99}, 5, host::StringMap{{"k", "v"}}}},
        {"NotifyNotification no map", [](auto& c) { c.NotifyNotification(1, "b", int64_t{99}, 5, nullptr); },
         "notifyNotification", {1, "b", int64_t{99}, 5, Value{}}},  // null, so the five-argument method matches
        {"ReportUserData", [](auto& c) { c.ReportUserData("open", "{}"); }, "reportUserData", {"{}"}},
        {"GetReportUserData", [](auto& c) { c.GetReportUserData("open"); }, "getReportUserData", {}},
        {"OpenClientCenter", [](auto& c) { c.OpenClientCenter("t", "l"); }, "openClientCenter", {"t", "l", true}},
        {"gameSystemQuery(loginId)", [](auto& c) { c.gameSystemQuery("l"); }, "gameSystemQuery",
         {"l", "", "", "", 0, 0, 0, 0, "", "", "", ""}},
        {"gameSystemLogin text form", [](auto& c) { c.gameSystemLogin("p", "e", "u", 1, 2, 3, 4, std::string("i"), "w", "n", "h", true); },
         "gameSystemLogin", {"p", "e", "u", 1, 2, 3, 4, "i", "w", "n", "h"}},
        {"setGameSystemUrl v2", [](auto& c) { c.setGameSystemUrl("http://a", "2"); }, "setGameSystemUrl", {"http://a/"}},
        {"setGameSystemUrl v3", [](auto& c) { c.setGameSystemUrl("http://a/", "3"); }, "setGameSystemUrl", {"http://a/", "3"}},
        // Dotted numbers compare part by part as numbers; other text by its characters.
        {"setGameSystemUrl v10", [](auto& c) { c.setGameSystemUrl("http://a", "10"); }, "setGameSystemUrl",
         {"http://a/", "10"}},
        {"setGameSystemUrl v2.5", [](auto& c) { c.setGameSystemUrl("http://a", "2.5"); }, "setGameSystemUrl",
         {"http://a/", "2.5"}},
        {"setGameSystemUrl v2.0.1", [](auto& c) { c.setGameSystemUrl("http://a", "2.0.1"); }, "setGameSystemUrl",
         {"http://a/", "2.0.1"}},
        {"setGameSystemUrl v2.0", [](auto& c) { c.setGameSystemUrl("http://a", "2.0"); }, "setGameSystemUrl", {"http://a/"}},
        {"setGameSystemUrl v1.9", [](auto& c) { c.setGameSystemUrl("http://a", "1.9"); }, "setGameSystemUrl", {"http://a/"}},
        {"setGameSystemUrl empty", [](auto& c) { c.setGameSystemUrl("http://a", ""); }, "setGameSystemUrl", {"http://a/"}},
        {"setGameSystemUrl v2.", [](auto& c) { c.setGameSystemUrl("http://a", "2."); }, "setGameSystemUrl",
         {"http://a/", "2."}},  // no dotted number: "2." sorts after "2"
        {"setGameSystemUrl 1a", [](auto& c) { c.setGameSystemUrl("http://a", "1a"); }, "setGameSystemUrl", {"http://a/"}},
    };
    for (const auto& c : cases) {
        // Without clearing, the count of one below would include the calls of earlier rows.
        sim.ClearJournal();
        c.call(core);
        // This has to be an ASSERT, because the next lines read the last journal entry and need
        // one to exist.
        ASSERT_EQ(sim.journal().size(), 1u) << c.operation;
        EXPECT_EQ(Last()->className, host::kSdkBridgeClass) << c.operation;
        EXPECT_EQ(Last()->method, c.method) << c.operation;
        EXPECT_EQ(Last()->args, c.args) << c.operation;
    }
}

// CoreAndroid can be asked for these operations without harm to the host: they return normally and
// leave the journal empty.
TEST_F(CoreAndroidContractTest, OperationsAndroidLeavesOutSendNothing) {
    core.CancleNotificationAll();
    core.gameSystemInviteShare("l");
    core.closeAutoAlertUserAuth();
    core.GetServerTime();
    core.InitMockConfig("a", "p", "k");
    core.TessuSetLoginCallback();
    EXPECT_TRUE(sim.journal().empty());
}

TEST_F(CoreAndroidContractTest, ResultsMapFromTheHostsAnswers) {
    // Installs a fixed answer for a host method, whatever the arguments. The value is captured by
    // copy, since the handler outlives this call, and a later answer for the same method replaces
    // it.
    auto answer = [&](const char* method, Value v) { sim.SetHandler(method, [v](const auto&) { return v; }); };
    answer("getIsHarmonyOs", 1);
    EXPECT_TRUE(core.GetIsHarmonyOs());
    answer("getIsHarmonyOs", 2);
    EXPECT_FALSE(core.GetIsHarmonyOs()) << "only 1 is true";
    // Numbers pass through unchanged here, unlike the flag above, where 2 is read as false.
    answer("getNetState", 3);
    EXPECT_EQ(core.GetNetState(), 3);
    answer("getAppName", std::string("Quenbrook"));
    EXPECT_EQ(core.GetAppName(), "Quenbrook");
    answer("getAppName", 5);
    EXPECT_EQ(core.GetAppName(), "") << "an answer of another kind is the empty value";
    // One answer serves both checks because the two operations call the same host method.
    answer("isCommentSupport", true);
    EXPECT_TRUE(core.Fastmark());
    EXPECT_TRUE(core.IsSupportJumpComment());
}

TEST(CoreBaseDefaults, WhatAPlatformWithoutTheOperationAnswers) {
    // Bare overrides nothing, so the results are those of CoreBase itself. It also compiles only
    // while CoreBase has no pure virtual function, so a new operation there needs a default.
    struct Bare : Kp::CoreBase {} base;
    EXPECT_EQ(base.GetLanguage(), "zh");
    EXPECT_EQ(base.GetCountry(), "CN");
    EXPECT_EQ(base.GetChannel(), "");
    // An unknown network state is -1, which keeps it apart from a reported 0.
    EXPECT_EQ(base.GetNetState(), -1);
    EXPECT_EQ(base.getQuestionResState(), 0);
    EXPECT_EQ(base.openDeepLink("x"), 0);
    // These defaults are true, so a platform that lacks the operation answers yes; callers cannot
    // read true as proof that the platform has it.
    for (bool isTrue : {base.SpecialScreenCheck(), base.GetAuditSwitch(), base.isRedeemEnable(), base.IsExistModule("m")})
        EXPECT_TRUE(isTrue);
    for (bool isFalse : {base.GetIsHarmonyOs(), base.Fastmark(), base.CDKeyIsSupport(), base.OpenNotificationSettings()})
        EXPECT_FALSE(isFalse);
}

// Says which classes the simulated host has, which class must receive the call, and how many
// "can't find" warnings the search leaves in the log.
struct TargetCase {
    bool bridgeClass;
    bool fallbackClass;
    const char* expectedClass;
    int warnings;
};

// Builds its own host rather than using HostFixture, since the set of classes has to be settled
// before SimHost is constructed.
class BridgeTargetTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(BridgeTargetTest, BridgeClassFirstThenTheOtherBuildsThenTheActivity) {
    const TargetCase& c = GetParam();
    host::SimHostSettings settings;
    settings.sdkBridgeClass = c.bridgeClass;
    settings.sdkBridgeFallbackClass = c.fallbackClass;
    // Capturing starts before the host and CoreAndroid exist, so warnings from the class search
    // are not missed.
    engine::LogCapture logs;
    host::SimHost sim(settings);
    // The bridge gets a pointer to a local object, so it must be reset before sim goes out of
    // scope.
    host::Bridge::Set(&sim);
    Kp::CoreAndroid().OpenFeedback();
    // The reset stands before the checks because a failing ASSERT returns at once and would leave
    // the bridge pointing at a destroyed host.
    host::Bridge::Set(nullptr);
    ASSERT_EQ(sim.journal().size(), 1u);
    EXPECT_EQ(sim.journal()[0].className, c.expectedClass);
    EXPECT_EQ(sim.journal()[0].method, "openFeedback");
    EXPECT_EQ(logs.Count("AndroidBridge:OnsingletonInit can't find"), c.warnings);
}

// Each class that is not found adds one warning: none when the bridge class exists, one when the
// fallback takes the call, two when it ends at the activity.
INSTANTIATE_TEST_SUITE_P(Hosts, BridgeTargetTest,
                         ::testing::Values(TargetCase{true, true, host::kSdkBridgeClass, 0},
                                           TargetCase{false, true, host::kSdkBridgeFallbackClass, 1},
                                           TargetCase{false, false, host::kActivityClass, 2}));

}  // namespace
}  // namespace sdktest

/*
 * Pins down what the Android implementations of ads, statistics and device tools send to the host.
 * Each test holds a table that pairs an operation with the one host call expected from it, and a
 * shared helper plays the rows against the simulated host and compares its journal. A row can also
 * state that an operation must not reach the host at all. Renaming a host method or changing an
 * argument's order or type shows up as a failing row.
 */
#include <functional>
#include <vector>

#include "platform/host/HostClassNames.h"
#include "sdk/ad/ADAndroid.h"
#include "sdk/tj/TjAndroid.h"
#include "sdk/tool/ToolAndroid.h"
#include "tests/sdk/HostFixture.h"

namespace sdktest {
namespace {

using host::Value;
using Args = std::vector<Value>;

// One row of a contract table. The operation text only labels failures, which matters for
// overloads that share a name; the call is a function on the implementation, so the same helper
// serves all three classes.
template <class Impl>
struct CallCase {
    const char* operation;
    std::function<void(Impl&)> call;
    const char* method;  // nullptr: no host call
    Args args;
};

// Plays the rows in order on one implementation object, so state kept in that object carries over
// from row to row, while the journal does not. Results returned by the operations are ignored
// here; only the outgoing call is compared.
template <class Impl>
void ExpectCalls(host::SimHost& sim, Impl& impl, const std::vector<CallCase<Impl>>& cases) {
    for (const auto& c : cases) {
        // Without this the calls of earlier rows would still be in the journal and break the
        // counts below.
        sim.ClearJournal();
        c.call(impl);
        // A null method means silence: the journal must stay empty, and there is no entry to
        // compare.
        if (!c.method) {
            EXPECT_TRUE(sim.journal().empty()) << c.operation;
            continue;
        }
        // An assertion rather than an expectation, because the lines below read the first entry.
        // On failure it leaves this helper, so the remaining rows are skipped, but the calling
        // test goes on.
        ASSERT_EQ(sim.journal().size(), 1u) << c.operation;
        EXPECT_EQ(sim.journal()[0].className, host::kSdkBridgeClass) << c.operation;
        EXPECT_EQ(sim.journal()[0].method, c.method) << c.operation;
        EXPECT_EQ(sim.journal()[0].args, c.args) << c.operation;
    }
}

// The base class installs the simulated host as the bridge before a test body creates its
// implementation, and removes it afterwards.
class PlatformContractTest : public HostFixture {};

TEST_F(PlatformContractTest, AdvertisingOperations) {
    Kp::ADAndroid ads;
    // The OpenAd overload with a rectangle goes to the same host method as OpenYsAd; the two
    // differ in the trailing 1 that only OpenYsAd adds. The last two rows are operations that make
    // no host call on this platform.
    ExpectCalls<Kp::ADAndroid>(sim, ads, {
        {"OpenAd", [](auto& a) { a.OpenAd("dj_mfzs"); }, "openAd", {"dj_mfzs"}},
        {"OpenAd rect", [](auto& a) { a.OpenAd("n", 1, 2, 3, 4); }, "openYsAd", {"n", 1, 2, 3, 4}},
        {"OpenYsAd", [](auto& a) { a.OpenYsAd("n", 1, 2, 3, 4); }, "openYsAd", {"n", 1, 2, 3, 4, 1}},
        {"CloseAd", [](auto& a) { a.CloseAd("banner"); }, "closeAd", {"banner"}},
        {"IsAdReady", [](auto& a) { a.IsAdReady("back"); }, "isAdReady", {"back"}},
        {"IsAdBeOpenInLevel", [](auto& a) { a.IsAdBeOpenInLevel("n", 3); }, "isAdBeOpenInLevel", {"n", 3}},
        {"GetAdPositionParam", [](auto& a) { a.GetAdPositionParam("n", "p"); }, "getAdPositionParam", {"n", "p"}},
        {"IsAdTypeExist", [](auto& a) { a.IsAdTypeExist("t"); }, "isAdTypeExist", {"t"}},
        {"GetVideoLimitOpenNum", [](auto& a) { a.GetVideoLimitOpenNum(); }, "getVideoLimitOpenNum", {}},
        {"GetNativeData", [](auto& a) { a.GetNativeData("p"); }, "getNativeData", {"p"}},
        {"ShowMsgAD", [](auto& a) { a.ShowMsgAD("p", "{}"); }, "showMsgAD", {"p", "{}"}},
        {"CloseMSGAD", [](auto& a) { a.CloseMSGAD("p"); }, "closeMSGAD", {"p"}},
        {"SetHideAdFlag", [](auto& a) { a.SetHideAdFlag(true); }, "setHideAdFlag", {true}},
        {"GetHideAdFlag", [](auto& a) { a.GetHideAdFlag(); }, "getHideAdFlag", {}},
        {"OpenAutoPos", [](auto& a) { a.OpenAutoPos("p"); }, "openAutoPos", {"p"}},
        {"CloseAutoPos", [](auto& a) { a.CloseAutoPos("p"); }, "closeAutoPos", {"p"}},
        {"GetBannerHeight", [](auto& a) { a.GetBannerHeight("banner"); }, "getBannerHeight", {"banner"}},
        {"init", [](auto& a) { a.init(); }, nullptr, {}},
        {"SetIsShowPcAd", [](auto& a) { a.SetIsShowPcAd(true); }, nullptr, {}},
    });
    // The host answers with an integer that becomes a bool by comparison with 1, not by being
    // nonzero: 2 therefore reads as false.
    sim.SetHandler("getHideAdFlag", [](const auto&) { return Value(1); });
    EXPECT_TRUE(ads.GetHideAdFlag());
    sim.SetHandler("getHideAdFlag", [](const auto&) { return Value(2); });
    EXPECT_FALSE(ads.GetHideAdFlag()) << "only 1 hides";
}

TEST_F(PlatformContractTest, StatisticsOperations) {
    Kp::TjAndroid tj;
    const Kp::TjBase::StringMap attrs{{"a", "1"}};
    // Values of mixed type, to show that they reach the host as text: the integer 2 arrives as "2"
    // in a string map.
    const Kp::TjBase::ObjectMap objects{{"n", 2}, {"s", std::string("x")}};
    // Host names do not always follow the operation: ChargeResult goes out as TJChargeResult and
    // SetTjArtifact as setTrackArtifact. The last three rows must stay silent.
    ExpectCalls<Kp::TjAndroid>(sim, tj, {
        {"TJCustomEvent", [](auto& t) { t.TJCustomEvent("e"); }, "TJCustomEvent", {"e"}},
        {"TJCustomEvent label", [](auto& t) { t.TJCustomEvent("e", "l"); }, "TJCustomEvent", {"e", "l"}},
        {"TJCustomEvent map", [&](auto& t) { t.TJCustomEvent("e", attrs); }, "TJCustomEvent",
         {"e", host::StringMap{{"a", "1"}}}},
        {"TJEventValue objects", [&](auto& t) { t.TJEventValue("e", objects, 4); }, "TJEventValue",
         {"e", host::StringMap{{"n", "2"}, {"s", "x"}}, 4}},
        {"StartLevel", [](auto& t) { t.StartLevel("dressup"); }, "startLevel", {"dressup"}},
        {"FinishLevel", [](auto& t) { t.FinishLevel("l", "9"); }, "finishLevel", {"l", "9"}},
        {"FailLevel", [](auto& t) { t.FailLevel("l", "1"); }, "failLevel", {"l", "1"}},
        {"TJPay", [](auto& t) { t.TJPay(1.5, 2.0, 3); }, "TJPay", {1.5, 2.0, 3}},
        {"ChargeResult", [](auto& t) { t.ChargeResult("tr"); }, "TJChargeResult", {"tr"}},
        {"SetTjArtifact", [](auto& t) { t.SetTjArtifact("{}"); }, "setTrackArtifact", {"{}"}},
        {"SetTjParameter", [](auto& t) { t.SetTjParameter("{}"); }, "setTjParameter", {"{}"}},
        {"TjSendTrackingEvent", [](auto& t) { t.TjSendTrackingEvent("e", "v"); }, nullptr, {}},
        {"DnCallFunc", [](auto& t) { t.DnCallFunc("f", "1", "2", "3"); }, nullptr, {}},
        {"SetTjExtraData", [](auto& t) { t.SetTjExtraData("{}"); }, nullptr, {}},
    });
}

TEST_F(PlatformContractTest, DeviceToolOperations) {
    Kp::ToolAndroid tool;
    // The duration of ShockPhoneTime is written as int64_t so that the expected argument has the
    // 64-bit type, not that of a plain int literal.
    ExpectCalls<Kp::ToolAndroid>(sim, tool, {
        {"ShockPhone", [](auto& t) { t.ShockPhone(); }, "shockPhone", {}},
        {"ShockPhoneTime", [](auto& t) { t.ShockPhoneTime(300); }, "shockPhoneTime", {int64_t{300}}},
        {"ApplicationExit", [](auto& t) { t.ApplicationExit(); }, "applicationExit", {}},
        {"SetKeyEnable", [](auto& t) { t.SetKeyEnable(); }, "setKeyEnable", {}},
        {"ShowToast", [](auto& t) { t.ShowToast("hi"); }, "showToast", {"hi"}},
    });
}

}  // namespace
}  // namespace sdktest

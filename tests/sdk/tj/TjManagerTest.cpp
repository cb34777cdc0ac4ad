/*
 * Calls the statistics manager's setters and compares the JSON text that arrives at the host, one
 * table row per call. Each row names the host method it expects, and the host journal supplies the
 * arguments for the comparison. The text is compared exactly, so spacing and key order count.
 */
#include <functional>
#include <string>
#include <vector>

#include "sdk/tj/TjManager.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

using host::Value;

// The statistics manager's JSON builders, through the Android implementation
// to the host.
class TjManagerTest : public SdkFixture {
protected:
    Kp::TjManager& tj() { return *Kp::TjManager::Instance(); }
};

TEST_F(TjManagerTest, JsonBuildersReachTheHostAsTheirText) {
    struct Case {
        const char* what;
        std::function<void(Kp::TjManager&)> call;
        const char* method;
        std::string json;
    };
    // Activity progress is placed after "activities": as it stands, without being parsed and
    // written anew. That is why its inner spaces survive and why a bare 7 gives {"activities":7}.
    const Case cases[] = {
        {"common parameters", [](auto& t) { t.SetCommonParameter({{"channel", "google"}, {"uid", "42"}}); },
         "setCommonParameter", R"({"channel":"google","uid":"42"})"},
        {"no common parameters", [](auto& t) { t.SetCommonParameter({}); }, "setCommonParameter", "{}"},
        {"level id", [](auto& t) { t.SetTjLevelId("pk_12"); }, "setTjParameter", R"({"level_id":"pk_12"})"},
        {"activity progress, spacing and key order kept",
         [](auto& t) { t.SetTjActivityProgress(R"({ "wheel": 3, "sign": [1, 2] })"); }, "setTjParameter",
         R"({"activities":{ "wheel": 3, "sign": [1, 2] }})"},
        {"activity progress, a bare number", [](auto& t) { t.SetTjActivityProgress("7"); }, "setTjParameter",
         R"({"activities":7})"},
        {"artifact", [](auto& t) { t.SetTjArtifact({{"item", "hat"}}); }, "setTrackArtifact", R"({"item":"hat"})"},
    };
    for (const Case& c : cases) {
        // Several rows end in setTjParameter, so without clearing, the count of one call would
        // fail from the second such row on.
        host().ClearJournal();
        c.call(tj());
        const auto calls = host().Calls(c.method);
        ASSERT_EQ(calls.size(), 1u) << c.what;
        EXPECT_EQ(calls[0].args, std::vector<Value>{c.json}) << c.what;
    }
    EXPECT_TRUE(SdkLogged("SetTjArtifact = {\"item\":\"hat\"}"));
}

}  // namespace
}  // namespace sdktest

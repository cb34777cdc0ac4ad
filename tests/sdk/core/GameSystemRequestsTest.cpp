/*
 * Sends every request in one table through the core manager and then plays back the host's answers
 * to see who hears them. Each row states the host call expected, if there is one, and the action
 * word its answer comes back under. Several operations share a word, so the test keeps its own
 * copy of the waiting callers for each word while the requests go out. It then answers the words
 * in reverse and compares the full list of what was heard with that model, which makes the order
 * of requests and answers part of the check.
 */
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/HostClassNames.h"
#include "platform/host/Messages.h"
#include "sdk/core/CoreManager.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

using host::Value;
using Args = std::vector<Value>;
using Callback = Kp::ReportUserDataCallback;

// One row of the table: a request, the host call it should cause and the word that leads the
// answer back.
struct RequestCase {
    // Names the overload too, so that rows for the same host method can be told apart in failures
    // and in the heard list.
    const char* operation;
    // Makes the request with the given callback, hiding the differing parameter lists from the
    // loop.
    std::function<void(Kp::CoreManager&, Callback)> request;
    const char* action;                 // the queue the answer comes back under
    std::optional<std::string> method;  // nullopt: Android sends nothing
    // Compared in the order the host receives them; left empty and not looked at when no method is
    // expected.
    Args args;
};

// Account requests of the game-system service, through the manager, the
// Android platform and SimHost; the answers come back as the host sends them.
class GameSystemRequestsTest : public SdkFixture {
protected:
    Kp::CoreManager& core() { return *Kp::CoreManager::Instance(); }
    // The payload has the form action#true#json or action#false#json. It is posted to the manager
    // by name, and the step runs before the caller looks at the result.
    void Answer(const std::string& payload) {
        host::Messages::Get().Post("CoreManager", "ReportUserDataCallBack", payload);
        game().step();
    }
};

TEST_F(GameSystemRequestsTest, EachRequestSendsItsCallAndItsAnswerReachesItsCallerInOrder) {
    // Requests take this map by pointer, and the lambdas capture it by reference, so it lives as
    // long as the table.
    const Kp::CoreBase::StringMap items{{"1001", "2"}};
    // The same pairs in the host's own map type, because the journal is compared as host values.
    const host::StringMap sent{{"1001", "2"}};
    // The host's order differs from the caller's: login is asked with 1, 5, 12, 800 and sends 5,
    // 12, 800, 1, with the open id, name and picture moved to the end. A null map is sent as an
    // empty value, not as an empty map. Row order matters among rows with the same word, since it
    // decides who is answered first.
    const std::vector<RequestCase> cases = {
        {"gameSystemLogin map", [&](auto& c, Callback f) { c.gameSystemLogin("open", "wn", "wh", 1, 5, 12, 800, &items, f); },
         "login", "gameSystemLogin", {"", "", "", 5, 12, 800, 1, sent, "open", "wn", "wh"}},
        {"gameSystemLogin no map", [](auto& c, Callback f) { c.gameSystemLogin("open", "wn", "wh", 1, 5, 12, 800, nullptr, f); },
         "login", "gameSystemLogin", {"", "", "", 5, 12, 800, 1, Value{}, "open", "wn", "wh"}},
        {"gameSystemLogin text", [](auto& c, Callback f) { c.gameSystemLogin("open", "wn", "wh", 1, 5, 12, 800, "[1001]", true, f); },
         "login", "gameSystemLogin", {"", "", "", 5, 12, 800, 1, "[1001]", "open", "wn", "wh"}},
        {"gameSystemQuery id", [](auto& c, Callback f) { c.gameSystemQuery("L1", f); }, "login", "gameSystemQuery",
         {"L1", "", "", "", 0, 0, 0, 0, "", "", "", ""}},
        {"gameSystemQuery text", [](auto& c, Callback f) { c.gameSystemQuery("L1", 3, "[1001]", f); }, "login",
         "gameSystemQuery", {"L1", "", "", "", 0, 0, 0, 3, "[1001]", "", "", ""}},
        {"gameSystemQuery map", [&](auto& c, Callback f) { c.gameSystemQuery("L1", &items, f); }, "login", "gameSystemQuery",
         {"L1", "", "", "", 0, 0, 0, 0, sent, "", "", ""}},
        {"gameSystemExchangeData", [](auto& c, Callback f) { c.gameSystemExchangeData("L2", 5, 12, 800, "[]", "o2", "n", "h", f); },
         "exchange", std::nullopt, {}},
        {"gameSystemReport map", [&](auto& c, Callback f) { c.gameSystemReport("L1", 5, 12, 800, &items, "g", "t", f); },
         "report", "gameSystemReport", {"L1", 5, 12, 800, sent, "g", "t"}},
        {"gameSystemReport text", [](auto& c, Callback f) { c.gameSystemReport("L1", 5, 12, 800, "[1001]", "g", "t", f); },
         "report", "gameSystemReport", {"L1", 5, 12, 800, "[1001]", "g", "t"}},
        {"gameSystemReport short", [](auto& c, Callback f) { c.gameSystemReport("L1", 5, 12, 800, "[1001]", f); }, "report",
         "gameSystemReport", {"L1", 5, 12, 800, "[1001]", "", ""}},
        {"gameSystemInviteShare", [](auto& c, Callback f) { c.gameSystemInviteShare("L1", f); }, "inviteShare", std::nullopt, {}},
        {"gameSystemInviteAward", [](auto& c, Callback f) { c.gameSystemInviteAward("L1", "p3", f); }, "inviteAward",
         std::nullopt, {}},
        {"gameSystemGiftPanel", [](auto& c, Callback f) { c.gameSystemGiftPanel("L1", f); }, "giftPanel", std::nullopt, {}},
        {"gameSystemGiftShare", [](auto& c, Callback f) { c.gameSystemGiftShare("L1", f); }, "giftShare", std::nullopt, {}},
        {"gameSystemGiftEnter", [](auto& c, Callback f) { c.gameSystemGiftEnter("L1", f); }, "giftEnter", std::nullopt, {}},
        {"gameSystemGiftAward", [](auto& c, Callback f) { c.gameSystemGiftAward("L1", "1", "g9", "{}", f); }, "giftAward",
         std::nullopt, {}},
        {"gameSystemUpdateWxInfo", [](auto& c, Callback f) { c.gameSystemUpdateWxInfo("L1", "wn", "wh", f); }, "updateWxInfo",
         std::nullopt, {}},
        {"gameSystemGetRankConfig", [](auto& c, Callback f) { c.gameSystemGetRankConfig("L1", f); }, "rankConfig",
         std::nullopt, {}},
        {"gameSystemUpdateRankScore", [](auto& c, Callback f) { c.gameSystemUpdateRankScore("L1", "r1", 300, f); },
         "rankUpScore", std::nullopt, {}},
        {"gameSystemGetRankList", [](auto& c, Callback f) { c.gameSystemGetRankList("L1", "r1", 2, f); }, "rankList",
         std::nullopt, {}},
        {"gameSystemLockLogin", [](auto& c, Callback f) { c.gameSystemLockLogin("L1", f); }, "lock", std::nullopt, {}},
    };

    std::vector<std::string> heard;
    // Mirrors the queues expected in the manager. Login and query requests stand in the same
    // "login" line, six callers long.
    std::map<std::string, std::vector<std::string>> waiting;  // action -> operations in request order
    // Kept separately because the map sorts its keys and would lose the order of the requests.
    std::vector<std::string> actions;                          // in first-request order
    for (const auto& c : cases) {
        // Emptied before each request so that whatever the journal holds afterwards was caused by
        // this row.
        host().ClearJournal();
        const std::string name = c.operation;
        // The name is copied into the callback because it is local to this pass of the loop, while
        // the callback runs long after it.
        c.request(core(), [&heard, name](bool ok, const std::string& json) {
            heard.push_back(name + (ok ? " ok " : " failed ") + json);
        });
        // Must come before the next line, whose index operator creates the entry; the other way
        // round no word would ever be listed.
        if (!waiting.count(c.action)) actions.push_back(c.action);
        waiting[c.action].push_back(name);
        // A row without a host call is still put in the waiting list above, and its callback is
        // expected to answer when its word arrives.
        if (!c.method) {
            EXPECT_TRUE(host().journal().empty()) << name << ": Android keeps the base's nothing";
            continue;
        }
        // Stops the test here on a wrong count, since the lines below index the first entry.
        ASSERT_EQ(host().journal().size(), 1u) << name;
        EXPECT_EQ(host().journal()[0].className, host::kSdkBridgeClass) << name;
        EXPECT_EQ(host().journal()[0].method, *c.method) << name;
        EXPECT_EQ(host().journal()[0].args, c.args) << name;
    }
    EXPECT_TRUE(heard.empty()) << "nothing answers before the host does";

    // Answers come word by word, last word first; within a word the oldest
    // caller hears first, and the answer's ok and JSON reach it unchanged.
    std::vector<std::string> expected;
    // Going backwards shows that an answer finds its caller by the word and not by the overall
    // order of requests.
    for (auto a = actions.rbegin(); a != actions.rend(); ++a) {
        const auto& callers = waiting[*a];
        for (size_t i = 0; i < callers.size(); ++i) {
            // Success and failure alternate. The second login caller, for example, gets
            // login#false#{"n":1} and must record "gameSystemLogin no map failed" with that JSON.
            const bool ok = i % 2 == 0;
            const std::string json = "{\"n\":" + std::to_string(i) + "}";
            Answer(*a + (ok ? "#true#" : "#false#") + json);
            expected.push_back(callers[i] + (ok ? " ok " : " failed ") + json);
        }
        // Nothing is added to the expected list for this one, so a callback kept after its answer
        // would show up as an extra entry.
        Answer(*a + "#true#{}");  // nobody waits any more
    }
    // Compares order, outcome and JSON at once, and also catches callers heard twice or not at
    // all.
    EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace sdktest

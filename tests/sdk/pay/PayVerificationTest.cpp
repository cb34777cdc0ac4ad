/*
 * Plays purchases against the pay manager from the host's side. A test registers a callback with
 * Buy, posts a payload "payId#state#userData#tradeId" with Result, and then advances game time so
 * that the order check can query the fake order service. What comes out is read from three places:
 * `delivered` for the callbacks, the service's `bodies` for the queries sent, and `lostTrades` for
 * the host's book. The signer, the timer list and the tool interface are static or singleton
 * state, so the fixture has to put them in place before a test touches the manager.
 */
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/host/Messages.h"
#include "sdk/extend/TimerTask.h"
#include "sdk/pay/OrderSigner.h"
#include "sdk/pay/PayManager.h"
#include "sdk/tool/ToolManager.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

using Kp::PayStatus;
using Delivery = std::tuple<PayStatus, std::string, std::string, std::string>;

// Returns a readable signature, so a test can search the log for "signed:". With the key "app-key"
// and a transactionId of "T2" the result is "signed:app-key:T2". The at() call throws if the
// parameters carry no transactionId.
struct FakeSigner : Kp::OrderSigner {
    std::optional<std::string> Sign(const std::map<std::string, std::string>& params, const std::string& appKey) override {
        return "signed:" + appKey + ":" + params.at("transactionId");
    }
};

// The publisher's order service: answers every POST with the next scripted
// response (the last one repeats); an empty text is a network error.
struct FakeOrderService : Kp::ToolBase {
    std::vector<std::string> responses;
    std::vector<std::string> bodies;
    std::optional<engine::Routine> Request(const std::string&, const std::string& body, TextCallback onSuccess,
                                           TextCallback onError) override {
        // Recorded before the lookup below, because the size then serves as the number of this
        // call, counted from 1. With two responses, calls 1, 2 and 3 read index 0, 1 and min(3, 2)
        // - 1 = 1. Without the push, the first call would compute 0 - 1 on an unsigned value.
        bodies.push_back(body);
        const std::string answer = responses.empty() ? "" : responses[std::min(bodies.size(), responses.size()) - 1];
        return Answer(answer, std::move(onSuccess), std::move(onError));
    }
    // The parameters are taken by value because the coroutine resumes a frame later, when the
    // locals of Request are gone. Being static, it also holds no pointer to the service, which may
    // have been replaced by then.
    static engine::Routine Answer(std::string answer, TextCallback onSuccess, TextCallback onError) {
        co_await engine::NextFrame();
        if (answer.empty()) onError("timeout");
        else onSuccess(answer);
    }
};

class PayVerificationTest : public SdkFixture {
protected:
    PayVerificationTest() {
        // Timers are kept in a static list, so one left by an earlier test would otherwise run
        // here.
        Kp::Extend::TimerTask::taskList().clear();
        Kp::OrderSigner::Set(std::make_unique<FakeSigner>());
        Install();
    }
    // The host's side of this run: its answers, its lost-trade book and the order service.
    void Install(std::vector<std::string> responses = {}) {
        // The handlers read `lostTrades` from the fixture, not from the game, which is how the
        // book outlives a Restart. With the default empty responses each query ends in the error
        // "timeout".
        host().SetHandler("getAppKey", [](const auto&) { return host::Value(std::string("app-key")); });
        host().SetHandler("getAppid", [](const auto&) { return host::Value(std::string("app-id")); });
        host().SetHandler("getHostUrl", [](const auto&) { return host::Value(std::string("https://p.example/q")); });
        host().SetHandler("GetLostTradeInfoList", [this](const auto&) {
            std::string list = "[";
            // A size above 1 means that an entry already follows the "[", so a comma is due. Two
            // entries a and b give ["a","b"], and an empty book gives []. Entries are not escaped,
            // so they must not contain quotes or backslashes.
            for (const auto& entry : lostTrades) list += (list.size() > 1 ? ",\"" : "\"") + entry + "\"";
            return host::Value(list + "]");
        });
        host().SetHandler("ClearTradeInfoList", [this](const std::vector<host::Value>& args) {
            const std::string trade = std::get<std::string>(args.at(0));
            // The "#" is part of the prefix, so clearing "T1" leaves an entry "T10#1001#u" alone.
            // An unknown trade id removes nothing.
            std::erase_if(lostTrades, [&](const std::string& e) { return e.rfind(trade + "#", 0) == 0; });
            return host::Value();
        });
        auto service = std::make_unique<FakeOrderService>();
        service->responses = std::move(responses);
        // Taken before the move below, after which the tool manager owns the service. The pointer
        // holds as long as mInterface is not replaced.
        orders = service.get();
        Kp::ToolManager::Instance()->mInterface = std::move(service);
    }
    // The player quits and comes back; the host keeps its lost trades.
    void Restart() {
        // The script is copied out while the old service still exists, and `orders` stays null
        // until Install sets it again.
        std::vector<std::string> responses = std::exchange(orders, nullptr)->responses;
        game().restart();
        Kp::Extend::TimerTask::taskList().clear();  // the old run's timers died with it
        game().advance(0.5);
        // The new service starts with no recorded bodies, so the script begins again at its first
        // response.
        Install(std::move(responses));
    }
    ~PayVerificationTest() override {
        // The signer and the timer list outlive the fixture, while the callbacks registered by Buy
        // capture `this`. A check still pending must not fire into a destroyed fixture.
        Kp::OrderSigner::Set(nullptr);
        Kp::Extend::TimerTask::taskList().clear();
    }
    Kp::PayManager& pay() { return *Kp::PayManager::Instance(); }
    // All purchases append to the same vector, so a test that loops over cases clears `delivered`
    // between them.
    void Buy() {
        pay().OrderPay(1001, [this](PayStatus s, const std::string& p, const std::string& u, const std::string& t) {
            delivered.push_back({s, p, u, t});
        });
    }
    // The payload goes through the host message queue, and the single step lets it be dispatched.
    // Whatever is delivered right after this call therefore came without waiting for an order
    // check.
    void Result(const std::string& payload) {
        host::Messages::Get().Post("PayManager", "PayCheckCallBack", payload);
        game().step();
    }
    // Not owned; see Install.
    FakeOrderService* orders = nullptr;
    std::vector<Delivery> delivered;
    std::vector<std::string> lostTrades;  // the host's book: "tradeId#payId#userData"
};

// The two answers differ in tradeState alone, so that field is what decides between a paid and an
// unpaid order in these tests.
constexpr const char* kPaid = R"({"code":200,"isConsume":"false","tradeState":"SUCCESS","payId":"1001"})";
constexpr const char* kUnpaid = R"({"code":200,"isConsume":"false","tradeState":"NOTPAY","payId":"1001"})";

TEST_F(PayVerificationTest, CancelIsDeliveredAtOnceAndTheLostTradeIsCleared) {
    Buy();
    Result("1001#Paycancel#u#T1");
    EXPECT_EQ(delivered, (std::vector<Delivery>{{PayStatus::PayCancel, "1001", "u", "T1"}}));
    const auto clears = host().Calls("ClearTradeInfoList");
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].args, std::vector<host::Value>{std::string("T1")});
    EXPECT_TRUE(orders->bodies.empty()) << "a cancel needs no order query";
}

TEST_F(PayVerificationTest, SuccessIsConfirmedByTheOrderServiceAboutThreeSecondsLater) {
    orders->responses = {kPaid};
    Buy();
    Result("1001#Paysuccess#u#T2");
    // 2.5 seconds stay short of the check and the further 1.0 passes it, which brackets the first
    // query between 2.5 and 3.5 seconds after the result.
    game().advance(2.5);
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(orders->bodies.empty());
    game().advance(1.0);
    ASSERT_EQ(orders->bodies.size(), 1u);
    // rfind with position 0 can match at the start only: it yields 0 when the body begins with
    // "value=" and npos otherwise.
    EXPECT_EQ(orders->bodies[0].rfind("value=", 0), 0u);
    EXPECT_EQ(delivered, (std::vector<Delivery>{{PayStatus::PaySuccess, "1001", "u", "T2"}}));
    EXPECT_TRUE(pay().checkingTrades().empty());
    EXPECT_FALSE(SdkLogged("signed:")) << "the signature is never logged";
}

// Queries come about three seconds apart, so the tenth falls near 30 seconds. Nothing may be
// delivered at 28, and the error must have arrived at 33.
TEST_F(PayVerificationTest, AnOrderNeverShownPaidEndsAsANetworkErrorAfterTenQueries) {
    for (const char* answer : {"", kUnpaid}) {  // the service fails, or keeps saying unpaid
        delivered.clear();
        orders->bodies.clear();
        orders->responses = {answer};
        Buy();
        // An empty answer has '\0' as its first character, which selects the second name. The ids
        // differ between the passes because a long trade id is not taken a second time.
        Result(std::string("1001#Paysuccess#u#") + (answer[0] ? "TRADE-UNPAID" : "TRADE-ERROR"));
        game().advance(28);
        EXPECT_TRUE(delivered.empty()) << answer;
        game().advance(5);
        EXPECT_EQ(orders->bodies.size(), 10u) << answer;
        ASSERT_EQ(delivered.size(), 1u) << answer;
        EXPECT_EQ(std::get<0>(delivered[0]), PayStatus::PayNetError) << answer;
        EXPECT_EQ(pay()._tradeId, "1");
        // Ten more seconds would leave room for about three further queries if the check went on.
        game().advance(10);
        EXPECT_EQ(orders->bodies.size(), 10u) << "no query after the limit";
    }
}

// Both code and payId may arrive as a JSON string or a number. These three rows and kPaid, which
// has a numeric code and a text payId, cover the four combinations.
TEST_F(PayVerificationTest, AnOrderAnswerWithTextOrNumberFieldsIsAPaidOrder) {
    const char* answers[] = {
        R"({"code":"200","isConsume":"false","tradeState":"SUCCESS","payId":1001})",
        R"({"code":"200","isConsume":"false","tradeState":"SUCCESS","payId":"1001"})",
        R"({"code":200,"isConsume":"false","tradeState":"SUCCESS","payId":1001})",
    };
    int n = 0;
    for (const char* answer : answers) {
        delivered.clear();
        orders->bodies.clear();
        orders->responses = {answer};
        // A fresh id for each row, since a repeated one would be dropped as already delivered.
        const std::string trade = "TEXT-OR-NUMBER-" + std::to_string(++n);
        Buy();
        Result("1001#Paysuccess#u#" + trade);
        game().advance(3.5);
        EXPECT_EQ(orders->bodies.size(), 1u) << answer;
        EXPECT_EQ(delivered, (std::vector<Delivery>{{PayStatus::PaySuccess, "1001", "u", trade}})) << answer;
    }
}

TEST_F(PayVerificationTest, TheLostTradeIsClearedOnlyOnceTheServiceHasAnsweredForIt) {
    struct Case {
        const char* how;
        const char* answer;  // "" : the service fails
        double wait;         // seconds after the pay result
        bool quit;           // the player quits and comes back then
        bool cleared;
    };
    // The waits are set against the timing of the check: 4 seconds pass the first query, 35 pass
    // the tenth, and 1 ends before any query is sent.
    const Case cases[] = {
        {"confirmed paid", kPaid, 4, false, true},
        {"never confirmed", "", 35, false, false},
        {"quit during the check", kPaid, 1, true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string trade = "LOST-TRADE-" + std::to_string(++n);
        // Assigned, not appended: the "never confirmed" row leaves its entry in the book, which
        // would upset the counts of the next row.
        lostTrades = {trade + "#1001#u"};
        orders->responses = {c.answer};
        Buy();
        Result("1001#Paysuccess#u#" + trade);
        EXPECT_EQ(lostTrades.size(), 1u) << c.how << ": kept while the check runs";
        game().advance(c.wait);
        if (c.quit) Restart();
        // Asks the manager and not `lostTrades`, so this also shows that a kept entry is parsed
        // and offered to the game again.
        const auto offered = pay().GetLostTradeInfoList();
        ASSERT_EQ(offered.size(), c.cleared ? 0u : 1u) << c.how;
        if (!c.cleared) {
            EXPECT_EQ(offered[0].GetTradeId(), trade) << c.how << ": offered again";
            EXPECT_EQ(offered[0].GetPayId(), 1001) << c.how;
        }
    }
}

// Both calls use the same order id, so the second callback must not replace the first. A code of
// 200 as number or as text is reported as 1, and the answer is handed on as its raw text.
TEST_F(PayVerificationTest, TwoQueriesForOneOrderBothGetTheirAnswerInOrder) {
    orders->responses = {R"({"code":200,"n":1})", R"({"code":"200","n":2})"};
    std::vector<std::pair<int, std::string>> heard;
    pay().QueryOrderInGame("O1", [&](int r, const std::string& s) { heard.push_back({r, "first " + s}); });
    pay().QueryOrderInGame("O1", [&](int r, const std::string& s) { heard.push_back({r, "second " + s}); });
    game().step(3);
    EXPECT_EQ(heard, (std::vector<std::pair<int, std::string>>{{1, std::string("first ") + R"({"code":200,"n":1})"},
                                                                {1, std::string("second ") + R"({"code":"200","n":2})"}}));
}

TEST_F(PayVerificationTest, TheSameTradeReportedTwiceIsTakenOnce) {
    orders->responses = {kPaid};
    Buy();
    // Eleven characters long, in contrast to "SHORT" below: a long id stays refused after its
    // delivery, a short one does not.
    Result("1001#Paysuccess#u#T-ELEVEN-11");
    Result("1001#Paysuccess#u#T-ELEVEN-11");  // while its check runs
    game().advance(4);
    Buy();
    Result("1001#Paysuccess#u#T-ELEVEN-11");  // after it was delivered
    game().advance(4);
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_EQ(orders->bodies.size(), 1u);

    // No Buy stands directly before this result, so it is delivered through a callback that an
    // earlier Buy registered. With the one after it, the count goes from 1 to 3.
    Result("1001#Paysuccess#u#SHORT");
    game().advance(4);
    Buy();
    Result("1001#Paysuccess#u#SHORT");  // short ids may come again once their check ended
    game().advance(4);
    EXPECT_EQ(delivered.size(), 3u);
}

// With a default pay type of -1 the success arrives within the single step of Result, and the
// empty timer list shows that no check was scheduled.
TEST_F(PayVerificationTest, FreePayTypeDeliversAtOnceWithoutAQuery) {
    host().SetHandler("getDefaultPayType", [](const auto&) { return host::Value(-1); });
    Buy();
    Result("1001#Paysuccess#u#T3");
    EXPECT_EQ(delivered, (std::vector<Delivery>{{PayStatus::PaySuccess, "1001", "u", "T3"}}));
    EXPECT_TRUE(Kp::Extend::TimerTask::taskList().empty());
}

TEST_F(PayVerificationTest, WithoutASignerNoQueryLeavesTheGame) {
    Kp::OrderSigner::Set(nullptr);
    Buy();
    Result("1001#Paysuccess#u#T4");
    // Longer than the ten checks take, so the caller is seen to get its final error even though no
    // request was sent.
    game().advance(35);
    EXPECT_TRUE(orders->bodies.empty()) << "fails closed";
    EXPECT_TRUE(SdkLogged("no order signer or app key configured"));
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(std::get<0>(delivered[0]), PayStatus::PayNetError);
}

TEST_F(PayVerificationTest, LostOrdersGoToTheReplenishmentCallback) {
    std::vector<Delivery> lost;
    pay().SetInventoryCallBack([&](PayStatus s, const std::string& p, const std::string& u, const std::string& t) {
        lost.push_back({s, p, u, t});
    });
    EXPECT_EQ(host().Calls("replenishmentPayOrder").size(), 1u);
    // No Buy came before, so the result belongs to no purchase and goes to the replenishment
    // callback. It arrives in the same step, without the delay of an order check.
    Result("7#Paysuccess#gift#T5");
    EXPECT_EQ(lost, (std::vector<Delivery>{{PayStatus::PaySuccess, "7", "gift", "T5"}}));

    // The first entry is well formed, the second has a pay id that is not a number and the third
    // has no separators. Bad entries are skipped one by one and do not spoil the rest of the list.
    host().SetHandler("GetLostTradeInfoList",
                      [](const auto&) { return host::Value(std::string(R"(["T6#7#u","T7#seven#u","bad"])")); });
    const auto trades = pay().GetLostTradeInfoList();
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades[0].GetPayId(), 7);
    EXPECT_EQ(trades[0].GetTradeId(), "T6");
}

// An answer reads "result#action#text", and the text keeps any further "#", as in "a#b". Each
// answer uses up one callback, so the third "shipped" finds none left, and "query" never had one.
// A result that is not a number, here "x", counts as 0.
TEST_F(PayVerificationTest, OrderAnswersReachTheOldestCallerOfTheirAction) {
    std::vector<std::pair<int, std::string>> heard;
    pay().SetOrderCallback("shipped", [&](int r, const std::string& s) { heard.push_back({r, "first " + s}); });
    pay().SetOrderCallback("shipped", [&](int r, const std::string& s) { heard.push_back({r, "second " + s}); });
    pay().OrderCheckCallBack("1#shipped#a#b");
    pay().OrderCheckCallBack("x#shipped#c");
    pay().OrderCheckCallBack("-1#shipped#d");
    pay().OrderCheckCallBack("1#query#e");
    EXPECT_EQ(heard, (std::vector<std::pair<int, std::string>>{{1, "first a#b"}, {0, "second c"}}));
}

TEST_F(PayVerificationTest, PurchasesReachTheHostInOrderAndTheirResultReachesTheCaller) {
    using host::Value;
    using Form = std::function<void(Kp::PayManager&, Kp::PayManager::OrderPayCallbackHandler)>;
    // One way to buy, with the arguments the host must receive in order. Value keeps text and
    // numbers apart, so a pay id of 7 must arrive as a number and "sku7" as text.
    struct Case {
        const char* form;
        Form buy;
        std::vector<Value> hostArgs;  // empty: the form has no host channel
        const char* method = "orderPay";
    };
    const Case cases[] = {
        {"text id, price", [](auto& p, auto cb) { p.OrderPay(std::string("sku7"), 600, cb); }, {"sku7", 600}},
        {"text id, user data", [](auto& p, auto cb) { p.OrderPay("sku7", "u", cb); }, {"sku7", "u"}},
        {"text id, price, user data", [](auto& p, auto cb) { p.OrderPay("sku7", 600, "u", cb); }, {"sku7", 600, "u"}},
        {"text id, price, type, user data",
         [](auto& p, auto cb) { p.OrderPay("sku7", 600, 11, "u", cb); },
         {"sku7", 600, 11, "u"}},
        {"with type", [](auto& p, auto cb) { p.OrderPayWithType(7, 600, 11, "u", cb); }, {7, 600, 11, "u"},
         "orderPayWithType"},
        {"with type, text id", [](auto& p, auto cb) { p.OrderPayWithType("sku7", 600, 11, "u", cb); },
         {"sku7", 600, 11, "u"}, "orderPayWithType"},
        {"gift",
         [](auto& p, auto cb) { p.OrderPay(7, 600, "g1", "gt", 3, "L2", "tk", "u", "push", cb); },
         {7, 600, "g1", "gt", 3, "L2", "tk", "u", "push"}},
        {"gift, text id",
         [](auto& p, auto cb) { p.OrderPay("sku7", 600, "g1", "gt", 3, "L2", "tk", "u", "push", cb); },
         {"sku7", 600, "g1", "gt", 3, "L2", "tk", "u", "push"}},
        {"gift with product",
         [](auto& p, auto cb) { p.OrderPay(7, 600, "g1", "gt", 3, "L2", "tk", "u", "push", "prod", cb); },
         {}},
        {"gift with product, text id",
         [](auto& p, auto cb) { p.OrderPay("sku7", 600, "g1", "gt", 3, "L2", "tk", "u", "push", "prod", cb); },
         {}},
        {"custom",
         [](auto& p, auto cb) { p.OrderPay(7, 600, "desc", "g1", "gt", "L2", "tk", "u", "push", "me", "c", cb); },
         {}},
        {"custom, text id",
         [](auto& p, auto cb) { p.OrderPay("sku7", 600, "desc", "g1", "gt", "L2", "tk", "u", "push", "me", "c", cb); },
         {}},
    };
    int trade = 0;
    for (const Case& c : cases) {
        // The journal keeps the calls of earlier rows, and the count below must cover this row
        // alone.
        host().ClearJournal();
        delivered.clear();
        c.buy(pay(), [this](PayStatus s, const std::string& p, const std::string& u, const std::string& t) {
            delivered.push_back({s, p, u, t});
        });
        const auto calls = host().Calls(c.method);
        if (c.hostArgs.empty()) {
            EXPECT_TRUE(calls.empty()) << c.form;
        } else {
            ASSERT_EQ(calls.size(), 1u) << c.form;
            EXPECT_EQ(calls[0].args, c.hostArgs) << c.form;
        }
        const std::string tradeId = "G" + std::to_string(++trade);
        // A cancel is used because it is delivered without an order check. The payload names pay
        // id 7 even for rows that bought "sku7", so the waiting callback is not matched by
        // product, and rows without a host channel must have registered theirs too.
        Result("7#Paycancel#u#" + tradeId);
        EXPECT_EQ(delivered, (std::vector<Delivery>{{PayStatus::PayCancel, "7", "u", tradeId}})) << c.form;
    }
}

}  // namespace
}  // namespace sdktest

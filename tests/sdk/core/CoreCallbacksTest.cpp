/*
 * Checks how CoreManager takes the text messages the host sends back and hands them to the
 * callbacks waiting for them. A test first registers a callback through a request, then posts a
 * payload under the host's method name and steps the game so that it is delivered. Fields are
 * split at '#', and an action word, number or path in the payload often picks the waiting
 * callback. The tests record what was heard, including the cases where an answer must reach nobody
 * and where the caller goes on waiting.
 */
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/host/Messages.h"
#include "sdk/core/CoreManager.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

using Kp::CDKeyState;

class CoreCallbacksTest : public SdkFixture {
protected:
    Kp::CoreManager& core() { return *Kp::CoreManager::Instance(); }
    // Posting only queues the message; the game step after it delivers it, so results can be
    // checked as soon as Send returns.
    void Send(const std::string& method, const std::string& payload) {
        host::Messages::Get().Post("CoreManager", method, payload);
        game().step();
    }
};

TEST_F(CoreCallbacksTest, QueuedRequestsAreAnsweredInOrderWithinTheirActionWord) {
    // The callbacks hold references to heard and may run in any later Send, so it is declared
    // before the requests.
    std::vector<std::string> heard;
    core().getProductData([&](const std::string& r) { heard.push_back("first " + r); });
    core().getProductData([&](const std::string& r) { heard.push_back("second " + r); });
    core().getOrderData("o1", [&](const std::string& r) { heard.push_back("order " + r); });
    // The leading number picks the queue: 4 is the order request and 3 the product requests. The
    // order is answered first although it was asked last, and the product callers are served
    // oldest first.
    Send("GetIntegralDataCallBack", "4#{\"o\":1}");
    // Only the first '#' separates the number from the data, so the caller gets "a#b" whole.
    Send("GetIntegralDataCallBack", "3#a#b");
    Send("GetIntegralDataCallBack", "3#c");
    // Both product callers have been served, so this answer and the one with no number after it
    // change nothing.
    Send("GetIntegralDataCallBack", "3#nobody waits");
    Send("GetIntegralDataCallBack", "x#ignored");
    EXPECT_EQ(heard, (std::vector<std::string>{"order {\"o\":1}", "first a#b", "second c"}));
    EXPECT_EQ(host().Calls("getProdouctData").size(), 2u);

    std::vector<std::pair<bool, std::string>> users;
    // The query waits in the same queue as the "login" callbacks, so it takes the first login
    // answer and the other two move up behind it.
    core().gameSystemQuery("l1", [&](bool ok, const std::string& j) { users.push_back({ok, "q " + j}); });
    core().SetReportUserDataCallback("login", [&](bool ok, const std::string& j) { users.push_back({ok, "s " + j}); });
    core().SetReportUserDataCallback("login", [&](bool ok, const std::string& j) { users.push_back({ok, "t " + j}); });
    Send("ReportUserDataCallBack", "login#false#{\"a\":1}");
    // Text that is not JSON is logged but still delivered as it came, with success taken from the
    // middle field.
    Send("ReportUserDataCallBack", "login#true#not json");
    Send("ReportUserDataCallBack", "login#yes#{}");  // only "false" is a failure
    EXPECT_EQ(users, (std::vector<std::pair<bool, std::string>>{{false, "q {\"a\":1}"}, {true, "s not json"}, {true, "t {}"}}));
    EXPECT_TRUE(game().logs().Contains("返回的数据非json格式"));
}

TEST_F(CoreCallbacksTest, QuestionnaireAndSurveySuccessDependsOnTheAction) {
    struct Case {
        std::string action, info;
        bool ok;
    };
    // The same info can mean different things: "1" is a success for close and a failure for
    // queryPopList, where "12" succeeds.
    for (const Case& c : std::vector<Case>{{"close", "0", false}, {"close", "1", true}, {"queryPopList", "1", false},
                                           {"queryPopList", "12", true}, {"downComplete", "", false}}) {
        // An empty optional means the callback did not run; it equals neither true nor false, so a
        // lost answer fails the check as well.
        std::optional<bool> heard;
        core().SetQuestionCallBack(c.action, [&](bool ok, const std::string&) { heard = ok; });
        Send("GetQuestionDataCallBack", c.action + "#" + c.info);
        EXPECT_EQ(heard, c.ok) << c.action << " " << c.info;
    }
    std::optional<bool> survey;
    core().SetSurveyCallBack("close", [&](bool ok, const std::string&) { survey = ok; });
    Send("GetQuestionDataCallBack", "close#1");
    EXPECT_FALSE(survey.has_value()) << "the survey has its own queue";
    Send("GetSurveyDataCallBack", "close#1");
    EXPECT_EQ(survey, true);
}

TEST_F(CoreCallbacksTest, CdKeyCodesAreMappedToTheirStates) {
    struct Case {
        std::string code;
        std::optional<CDKeyState> state;  // nullopt: not delivered
    };
    // The code is the second of three fields and is looked up as a number: 505 gives Busy, for
    // example. Text that is no number, or an empty field, is not treated as an error state; the
    // message is dropped.
    for (const Case& c : std::vector<Case>{{"-1", CDKeyState::UnUse},
                                           {"0", CDKeyState::UnExist},
                                           {"1", CDKeyState::Success},
                                           {"4", CDKeyState::NetError},
                                           {"505", CDKeyState::Busy},
                                           {"oops", std::nullopt},
                                           {"", std::nullopt}}) {
        std::optional<std::tuple<CDKeyState, std::string, std::string>> heard;
        core().UseCDKey("K", [&](CDKeyState s, const std::string& a, const std::string& b) { heard = {s, a, b}; });
        Send("CDKeyCallBack", "first#" + c.code + "#third#more");
        if (!c.state) {
            EXPECT_FALSE(heard.has_value()) << "'" << c.code << "' is no answer";
            // This answer shows that the callback is still queued and also uses it up. Left
            // waiting, it would take the next case's answer and write to a heard that no longer
            // exists.
            Send("CDKeyCallBack", "later#3#x");
            ASSERT_TRUE(heard.has_value()) << "the caller still waits after '" << c.code << "'";
            EXPECT_EQ(*heard, std::make_tuple(CDKeyState::ParamError, std::string("later"), std::string("x")));
            continue;
        }
        ASSERT_TRUE(heard.has_value()) << c.code;
        EXPECT_EQ(std::get<0>(*heard), *c.state) << c.code;
        EXPECT_EQ(std::get<1>(*heard), "first");
        EXPECT_EQ(std::get<2>(*heard), "third#more") << "the last field keeps its '#'";
    }
}

TEST_F(CoreCallbacksTest, IntegralPointsThenReportOfTheHeldOrders) {
    std::vector<std::string> ids;
    core().GetIntegralData([&](const std::vector<Kp::OrdertListItem>& list) {
        for (const auto& item : list) ids.push_back(item.orderId);
    });
    // Number 1 brings the list of orders, which the manager keeps for the report below. The second
    // order has no quantity and is still accepted.
    Send("GetIntegralDataCallBack", R"(1#{"ordertList":[{"orderId":"a","quantity":2},{"orderId":"b"}]})");
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b"}));

    std::optional<int> code;
    size_t listed = 0;
    // The list comes as a pointer that may be null, so the callback counts a missing list as 0.
    core().ReportIntegralAll([&](int c, const std::string&, const std::vector<Kp::OrdertListItem>* list) {
        code = c;
        listed = list ? list->size() : 0;
    });
    ASSERT_FALSE(host().Calls("reportIntegral").empty());
    // The report is built from the held orders: their ids with status "2", without the quantity.
    EXPECT_EQ(host().Calls("reportIntegral").back().args,
              std::vector<host::Value>{std::string(R"([{"orderId":"a","status":"2"},{"orderId":"b","status":"2"}])")});
    Send("GetIntegralDataCallBack", R"(2#{"msg":"ok","ret":"x"})");
    EXPECT_FALSE(code.has_value()) << "a ret that is no number calls nobody";
    EXPECT_FALSE(core().getIntegralReportCallFun) << "but the slot is cleared";
    // The slot was emptied by the unusable answer, so a new callback is set here without sending
    // another report.
    core().SetIntegralReportCallback([&](int c, const std::string&, const std::vector<Kp::OrdertListItem>* list) {
        code = c;
        listed = list ? list->size() : 0;
    });
    Send("GetIntegralDataCallBack", R"(2#{"msg":"ok","ret":"7"})");
    EXPECT_EQ(code, 7);
    // The answer itself carries no list; the two orders are those still held from the first
    // message.
    EXPECT_EQ(listed, 2u);

    // With no orders held the report still goes out, as an empty array, and a null callback is
    // accepted.
    core().order = Kp::Order{};
    core().ReportIntegralAll(nullptr);
    EXPECT_EQ(host().Calls("reportIntegral").back().args, std::vector<host::Value>{std::string("[]")});
}

TEST_F(CoreCallbacksTest, AccountPermissionSecondPublisherAndBoxAnswers) {
    std::vector<std::string> heard;
    // Both requests wait for the same host message. A plain value such as 3 answers the level
    // callback, a JSON object answers the info callback, and an empty payload fails both, with
    // level -1.
    auto listen = [&] {
        core().GetAccountLevel([&](bool ok, const std::string& lev) { heard.push_back((ok ? "level " : "no level ") + lev); });
        core().GetAccountInfo([&](bool ok, const nlohmann::json* j) { heard.push_back((ok && j ? "info " + j->dump() : "no info")); });
    };
    listen();
    Send("AccountLevelCallBack", "3");
    listen();
    Send("AccountLevelCallBack", R"({"lv":3})");
    listen();
    Send("AccountLevelCallBack", "");
    EXPECT_EQ(heard, (std::vector<std::string>{"level 3", "info {\"lv\":3}", "no level -1", "no info"}));

    std::optional<bool> granted;
    // The permissions travel as one text joined with '#', and a status of 0 in the reply means
    // granted.
    core().RequestPermission({"cam", "mic"}, [&](bool ok, const Kp::Permission&) { granted = ok; });
    EXPECT_EQ(host().Calls("requestPermissions").back().args, std::vector<host::Value>{std::string("cam#mic")});
    Send("RequestPermissionsCallBack", " ");
    EXPECT_FALSE(granted.has_value()) << "a blank answer leaves the request waiting";
    Send("RequestPermissionsCallBack", R"({"status":0})");
    EXPECT_EQ(granted, true);

    std::optional<bool> init;
    core().TessuSetInitCallback([&](bool ok, auto&&...) { init = ok; });
    Send("TessuInitCallBack", "d#i#s");
    EXPECT_EQ(init, false) << "three fields is a failure";
    // Success is judged by the number of fields: the fourth one alone turns the same answer from
    // false to true.
    core().TessuSetInitCallback([&](bool ok, auto&&...) { init = ok; });
    Send("TessuInitCallBack", "d#i#s#u");
    EXPECT_EQ(init, true);

    std::vector<std::pair<Kp::BoxEventType, std::string>> boxes;
    // Unlike the one-time callbacks above, this one stays registered and hears both answers. The
    // event may be given by name or by number, so "BoxReward" and "4" are the same; an unknown
    // name is logged and not delivered.
    core().SetBoxCallBack([&](Kp::BoxEventType e, const std::string& i) { boxes.push_back({e, i}); });
    Send("BoxRewardCallBack", "BoxReward#a");
    Send("BoxRewardCallBack", "4#b");
    Send("BoxRewardCallBack", "Reward#c");
    EXPECT_EQ(boxes, (std::vector<std::pair<Kp::BoxEventType, std::string>>{{Kp::BoxEventType::BoxReward, "a"},
                                                                             {Kp::BoxEventType::BoxReward, "b"}}));
    EXPECT_TRUE(game().logs().Contains("Invalid BoxEventType: Reward"));
}

TEST_F(CoreCallbacksTest, PushAndUploadAreKeyedAndEscaped) {
    Kp::PushBody body;
    // The quotes in the title make the test sensitive to escaping: a body pasted in unescaped
    // would not survive the two parses below.
    body.msg.title = "Hi \"you\"";
    std::vector<std::string> heard;
    EXPECT_TRUE(core().PushSubscribe(5, body, Kp::PushPolicy{"9"}, [&](int c, const std::string& m) {
        heard.push_back(std::to_string(c) + m);
    }));
    EXPECT_FALSE(core().PushSubscribe(6, body, Kp::PushPolicy{}, nullptr)) << "one subscription at a time";
    const auto calls = host().Calls("pushSubscribe");
    // The refused second subscription must not reach the host, so there is exactly one call.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].args[0]), "5");
    const std::string sent = std::get<std::string>(calls[0].args[1]);
    // Undoes the two layers in turn: wrapping the text in quotes and parsing it gives back the
    // JSON text, and parsing that gives the body.
    EXPECT_EQ(nlohmann::json::parse(nlohmann::json::parse("\"" + sent + "\"").get<std::string>())["msg"]["title"],
              "Hi \"you\"") << "the body is a JSON text escaped as a string value";
    Send("PushCallBack", "subscribe#200#ok");
    // The callback was used up by the first answer, so this repeat is not heard.
    Send("PushCallBack", "subscribe#200#again");
    EXPECT_EQ(heard, std::vector<std::string>{"200ok"});

    std::vector<std::string> uploads;
    // Answers name only the path, so two uploads of "/a" share a queue and are answered in the
    // order they were started, whatever their second argument.
    core().UpLoadFile("/a", "f1", [&](bool ok, const std::string& p) { uploads.push_back((ok ? "ok " : "no ") + p); });
    core().UpLoadFile("/a", "f2", [&](bool ok, const std::string& p) { uploads.push_back((ok ? "ok2 " : "no2 ") + p); });
    Send("UploadFileCallBack", "done#/a");  // only "false" is a failure
    Send("UploadFileCallBack", "true#/a");
    EXPECT_EQ(uploads, (std::vector<std::string>{"ok /a", "ok2 /a"}));
    core().UpLoadFile("/b", "f3", [&](bool ok, const std::string& p) { uploads.push_back((ok ? "ok " : "no ") + p); });
    Send("UploadFileCallBack", "false#/b");
    EXPECT_EQ(uploads.back(), "no /b");
}

}  // namespace
}  // namespace sdktest

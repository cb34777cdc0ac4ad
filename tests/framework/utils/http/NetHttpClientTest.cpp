#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/utils/halvex/CErrCode.h"
#include "framework/utils/http/CurlHttpTransport.h"
#include "framework/utils/http/NetHttpClient.h"
#include "platform/engine/Runtime.h"
#include "tests/framework/utils/http/FakeHttpTransport.h"
#include "tests/framework/utils/http/LoopbackServer.h"
#include "tests/support/GameHarness.h"

namespace http_test {
namespace {

using TZ::NetHttpClient;
using ErrCode = Halvex::Base::ErrCode::CErrCode;

struct Outcome {
    int code = 0;
    std::string text;
};

// Tells the test when the real transport has delivered, so it can step the
// frame that hands the result to the main thread.
class SignallingTransport : public TZ::HttpTransport {
public:
    std::shared_ptr<TZ::HttpTransfer> Start(const TZ::HttpRequest& request, Done done, std::string& error) override {
        auto signal = delivered_;
        return inner_.Start(request, [done, signal](TZ::HttpResult r) {
            done(std::move(r));
            signal->set_value();
        }, error);
    }
    bool WaitDelivered() { return future_.wait_for(std::chrono::seconds(10)) == std::future_status::ready; }

private:
    TZ::CurlHttpTransport inner_;
    std::shared_ptr<std::promise<void>> delivered_ = std::make_shared<std::promise<void>>();
    std::future<void> future_ = delivered_->get_future();
};

class HttpFixture : public ::testing::Test {
protected:
    HttpFixture() {
        engine::RuntimeOptions options;
        options.dataDir = dir_.path();
        options.clock = std::make_shared<engine::FakeClock>();
        runtime_ = std::make_unique<engine::Runtime>(options);
    }
    void Step(float dt = 1.f / 60.f) { runtime_->Step(dt); }
    NetHttpClient::ResponseDelegate Record() {
        return [this](int code, const std::string& text) { outcomes.push_back({code, text}); };
    }

    std::vector<Outcome> outcomes;

private:
    testing_support::TempDir dir_;
    std::unique_ptr<engine::Runtime> runtime_;
};

// ---- against the local server --------------------------------------------

struct ServerCase {
    const char* name;
    int status;
    const char* body;
    int code;
    const char* text;
};

class HttpServerOutcomes : public HttpFixture, public ::testing::WithParamInterface<ServerCase> {};

TEST_P(HttpServerOutcomes, GetCompletesOnceOnTheMainThread) {
    const ServerCase& c = GetParam();
    LoopbackServer server([&](const auto& request) {
        std::string answer = LoopbackServer::Response(c.status, c.body);
        // A redirect points back at this server: following it would be a second request.
        if (c.status / 100 == 3) answer.insert(answer.find("\r\n") + 2, "Location: " + request.target + "&again=1\r\n");
        return answer;
    });
    auto transport = std::make_shared<SignallingTransport>();
    NetHttpClient client(transport);

    ASSERT_EQ(client.CreateGetResponse(server.Url("/api/x?id=3"), Record(), 60000, {{"sid", "42"}}), 0);
    ASSERT_TRUE(transport->WaitDelivered());
    EXPECT_TRUE(outcomes.empty()) << "completion waits for the main thread";
    Step();
    Step();

    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, c.code);
    EXPECT_EQ(outcomes[0].text, c.text);
    const auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].target, "/api/x?id=3");
    EXPECT_NE(got[0].headers.find("Cookie: sid=42"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Answers, HttpServerOutcomes,
                         ::testing::Values(ServerCase{"Ok", 200, "{\"code\":200}", NetHttpClient::SUCCESS, "{\"code\":200}"},
                                           ServerCase{"EmptyBody", 200, "", NetHttpClient::SUCCESS, ""},
                                           ServerCase{"ServerError", 500, "boom", NetHttpClient::ERR_OTHER,
                                                      "the server answered HTTP 500"},
                                           ServerCase{"RedirectIsNotADelivery", 302, "moved", NetHttpClient::ERR_OTHER,
                                                      "the server answered HTTP 302, a redirect not followed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpFixture, PostSendsPercentEncodedForm) {
    LoopbackServer server([](const auto&) { return LoopbackServer::Response(200, "ok"); });
    auto transport = std::make_shared<SignallingTransport>();
    NetHttpClient client(transport);

    ASSERT_EQ(client.CreatePostResponse(server.Url("/submit"), Record(), {{"name", "a b&c=d"}, {"心", "100%"}}, 60000), 0);
    ASSERT_TRUE(transport->WaitDelivered());
    Step();

    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, NetHttpClient::SUCCESS);
    const auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, "name=a%20b%26c%3Dd&%E5%BF%83=100%25");
    EXPECT_NE(got[0].headers.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
}

TEST_F(HttpFixture, SilentServerTimesOutOnTheRuntimeClock) {
    LoopbackServer server([](const auto&) { return std::string(); });  // never answers
    NetHttpClient client(std::make_shared<TZ::CurlHttpTransport>());

    ASSERT_EQ(client.CreateGetResponse(server.Url("/slow"), Record(), 5000), 0);
    ASSERT_TRUE(server.WaitForRequests(1));
    Step(4.9f);
    EXPECT_TRUE(outcomes.empty());
    Step(0.2f);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, NetHttpClient::ERR_TIMEOUT);
    EXPECT_FALSE(client.busy());
    Step(10.f);
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(HttpFixture, RefusedConnectionIsAnError) {
    std::string url;
    { url = LoopbackServer([](const auto&) { return std::string(); }).Url("/gone"); }  // port closed again
    auto transport = std::make_shared<SignallingTransport>();
    NetHttpClient client(transport);

    ASSERT_EQ(client.CreateGetResponse(url, Record(), 60000), 0);
    ASSERT_TRUE(transport->WaitDelivered());
    Step();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, NetHttpClient::ERR_OTHER);
    EXPECT_FALSE(outcomes[0].text.empty());
}

// ---- against the fake ----------------------------------------------------

TEST(NetHttpClientForm, PostContent) {
    struct Case {
        NetHttpClient::Parameters in;
        bool ok;
        std::string out;
    };
    const std::vector<Case> cases = {
        {{}, false, ""},
        {{{"a", "1"}, {"b", "2"}}, true, "a=1&b=2"},
        {{{"q", "x y+z/~._-"}}, true, "q=x%20y%2Bz%2F~._-"},
    };
    for (const auto& c : cases) {
        std::string content = "stale";
        EXPECT_EQ(NetHttpClient::GetPostContent(c.in, content), c.ok);
        EXPECT_EQ(content, c.out);
    }
}

class FakeTransportTest : public HttpFixture {
protected:
    std::shared_ptr<FakeHttpTransport> fake = std::make_shared<FakeHttpTransport>();
    NetHttpClient client{fake};
};

TEST_F(FakeTransportTest, AnswerFromAnotherThreadWaitsForTheFrame) {
    std::thread::id calledOn;
    auto callback = [&](int code, const std::string& text) {
        calledOn = std::this_thread::get_id();
        outcomes.push_back({code, text});
    };
    ASSERT_EQ(client.CreateGetResponse("http://config.test/a", callback, 5000), 0);
    ASSERT_EQ(fake->transfers.size(), 1u);
    EXPECT_EQ(fake->transfers[0]->request.timeoutMs, 5000);

    std::thread([t = fake->transfers[0]] { t->Answer(200, "done"); }).join();
    EXPECT_TRUE(outcomes.empty());
    Step();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].text, "done");
    EXPECT_EQ(calledOn, std::this_thread::get_id());
}

TEST_F(FakeTransportTest, AnswerAfterTheTimeoutIsDropped) {
    ASSERT_EQ(client.CreateGetResponse("http://config.test/a", Record(), 1000), 0);
    auto transfer = fake->transfers[0];
    Step(1.5f);
    transfer->Answer(200, "too late");
    Step();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, NetHttpClient::ERR_TIMEOUT);
    EXPECT_TRUE(transfer->cancelled);
}

TEST_F(FakeTransportTest, RefusedStartsAnswerAtOnce) {
    ASSERT_EQ(client.CreateGetResponse("http://config.test/a", Record(), 1000), 0);
    // One request at a time: the second is refused, the first goes on.
    EXPECT_EQ(client.CreatePostResponse("http://config.test/b", Record(), {}, 1000), ErrCode::ERR_BASE_NET_HTTP_POSTEXCEPTION);
    EXPECT_EQ(client.CreateGetResponse("http://config.test/c", Record(), 1000), ErrCode::ERR_BASE_NET_HTTP_GETEXCEPTION);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].code, NetHttpClient::ERR_CREATEHANDLE);
    fake->transfers[0]->Answer(200, "first");
    Step();
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[2].text, "first");

    fake->refuse = true;
    EXPECT_EQ(client.CreateGetResponse("http://config.test/d", Record(), 1000), ErrCode::ERR_BASE_NET_HTTP_GETEXCEPTION);
    EXPECT_EQ(client.CreateGetResponse("http://config.test/e", Record(), 0), ErrCode::ERR_BASE_NET_HTTP_GETEXCEPTION);
    ASSERT_EQ(outcomes.size(), 5u);
    EXPECT_EQ(outcomes[3].text, "refused by the fake");
}

TEST_F(FakeTransportTest, ResetEndsTheRequestOnceAndTheCallbackMayStartTheNext) {
    int starts = 0;
    std::function<void(int, const std::string&)> again = [&](int code, const std::string& text) {
        outcomes.push_back({code, text});
        if (++starts == 1) client.CreateGetResponse("http://config.test/next", Record(), 1000);
    };
    ASSERT_EQ(client.CreateGetResponse("http://config.test/a", again, 1000), 0);
    client.Reset();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, NetHttpClient::ERR_OTHER);
    EXPECT_TRUE(fake->transfers[0]->cancelled);
    EXPECT_TRUE(client.busy()) << "the callback's own request stays in flight";
    fake->transfers[0]->Answer(200, "ignored");
    fake->transfers[1]->Answer(200, "next");
    Step();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[1].text, "next");
}

}  // namespace
}  // namespace http_test

/*
 * Tests the tool manager's HTTP and stream requests with the Android implementation on top of a
 * scripted transport. A request passes from the manager through the platform's routine to the
 * transport, which records it and answers; the result comes back through the success or the error
 * callback. Routines run on game frames, so a test steps the game before it looks at what was
 * heard.
 */
#include <string>
#include <vector>

#include "sdk/tool/ToolAndroid.h"
#include "sdk/tool/ToolManager.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

// A transport that answers every request at once with a scripted result.
struct ScriptedTransport : TZ::HttpTransport {
    TZ::HttpResult answer;
    std::vector<TZ::HttpRequest> sent;
    // The request is already answered when its transfer is handed out, so there is nothing left to
    // cancel.
    struct Transfer : TZ::HttpTransfer {
        void Cancel() override {}
    };
    std::shared_ptr<TZ::HttpTransfer> Start(const TZ::HttpRequest& request, Done done, std::string&) override {
        sent.push_back(request);
        // Runs before Start returns, so the code under test must cope with an answer that arrives
        // before it holds the transfer.
        done(answer);
        return std::make_shared<Transfer>();
    }
};

class ToolRequestTest : public SdkFixture {
protected:
    ToolRequestTest() {
        transport = std::make_shared<ScriptedTransport>();
        Kp::ToolManager::Instance()->mInterface = std::make_unique<Kp::ToolAndroid>(transport);
    }
    std::string Post(const std::string& url, const std::string& body = "a=1") {
        // The callbacks write to this local by reference, so the answer has to arrive within the
        // two steps below. An empty return means that neither callback ran.
        std::string heard;
        Kp::ToolManager::Instance()->HttpRequest(url, body, [&](const std::string& b) { heard = "ok:" + b; },
                                                 [&](const std::string& e) { heard = "error:" + e; });
        game().step(2);
        return heard;
    }
    std::shared_ptr<ScriptedTransport> transport;
};

TEST_F(ToolRequestTest, OnlyA200WithABodyIsASuccess) {
    using K = TZ::HttpResult::Kind;
    struct Case {
        TZ::HttpResult answer;
        std::string heard;
    };
    // On failure the callback gets the response body if there was a response, as with "missing"
    // for the 404, and the transport's own message for a timeout. A 200 with an empty body is an
    // error with empty text.
    for (const Case& c : std::vector<Case>{{{K::Response, 200, "body", ""}, "ok:body"},
                                           {{K::Response, 200, "", ""}, "error:"},
                                           {{K::Response, 404, "missing", ""}, "error:missing"},
                                           {{K::Timeout, 0, "", "timed out"}, "error:timed out"}}) {
        transport->answer = c.answer;
        EXPECT_EQ(Post("https://x/api"), c.heard) << c.heard;
    }
    EXPECT_EQ(transport->sent.back().method, "POST");
    EXPECT_EQ(transport->sent.back().contentType, "application/x-www-form-urlencoded");
    // The content type depends on the address: this one is sent as binary, the one above as a
    // form.
    Post("https://x/postLittleGameData");
    EXPECT_EQ(transport->sent.back().contentType, "application/octet-stream");
}

// An order query's body carries its signature: the log names the address, not the body.
TEST_F(ToolRequestTest, TheBodyIsSentButNeverLogged) {
    transport->answer = {TZ::HttpResult::Kind::Response, 200, "body", ""};
    Post("https://x/order", "value=c2lnbmVkOnNlY3JldA==");
    EXPECT_EQ(transport->sent.back().body, "value=c2lnbmVkOnNlY3JldA==");
    EXPECT_TRUE(SdkLogged("https://x/order"));
    // Searched without the trailing "==", so a logged body would be found even if its padding were
    // cut or escaped.
    EXPECT_FALSE(SdkLogged("c2lnbmVkOnNlY3JldA"));
}

// A platform whose stream step answers on its next frame with what it was given.
struct StreamingTool : Kp::ToolAndroid {
    std::optional<engine::Routine> StreamRequest(const std::string& url, const std::string& value, const std::string& tag,
                                                 TextCallback onSuccess, TextCallback) override {
        return Answer(url + "|" + value + "|" + tag, std::move(onSuccess));
    }
    // Takes the text by value, because the coroutine outlives the call that built it.
    static engine::Routine Answer(std::string text, TextCallback onSuccess) {
        co_await engine::NextFrame();
        onSuccess(text);
    }
};

TEST_F(ToolRequestTest, StreamRequestsRunThePlatformsStepAndAndroidHasNone) {
    auto& tool = *Kp::ToolManager::Instance();
    std::vector<std::string> heard;
    auto ok = [&](const std::string& b) { heard.push_back("ok:" + b); };
    auto error = [&](const std::string& e) { heard.push_back("error:" + e); };
    // An empty optional is how a platform says that it has no stream step; HttpStreamRequest must
    // then stay silent and call neither callback.
    EXPECT_FALSE(tool.StreamRequest("https://x/s", "v", "t", ok, error).has_value());
    game().host().ClearJournal();
    tool.HttpStreamRequest("https://x/s", "v", "t", ok, error);
    game().step(2);
    EXPECT_TRUE(heard.empty()) << "Android starts nothing and answers nobody";
    EXPECT_TRUE(transport->sent.empty());

    tool.mInterface = std::make_unique<StreamingTool>();
    // The returned routine is dropped at the end of this statement without having been run, so the
    // steps below produce no answer. HttpStreamRequest is the call that also starts it.
    EXPECT_TRUE(tool.StreamRequest("https://x/s", "v", "t", ok, error).has_value()) << "handed out, not started";
    game().step(2);
    EXPECT_TRUE(heard.empty());
    tool.HttpStreamRequest("https://x/s", "v", "t", ok, error);
    game().step(2);
    EXPECT_EQ(heard, std::vector<std::string>{"ok:https://x/s|v|t"});
}

// "null", "[1]" and "3" are valid JSON but not objects; the empty text and "{" do not parse at
// all. Both kinds are refused.
TEST(ToolJson, IsJsonAcceptsObjectsOnly) {
    EXPECT_TRUE(Kp::ToolManager::IsJson("{}"));
    EXPECT_TRUE(Kp::ToolManager::IsJson(R"({"a":1})"));
    for (const char* text : {"null", "", "[1]", "{", "3"}) EXPECT_FALSE(Kp::ToolManager::IsJson(text)) << text;
}

}  // namespace
}  // namespace sdktest

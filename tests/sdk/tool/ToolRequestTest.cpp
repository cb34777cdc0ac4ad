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
    struct Transfer : TZ::HttpTransfer {
        void Cancel() override {}
    };
    std::shared_ptr<TZ::HttpTransfer> Start(const TZ::HttpRequest& request, Done done, std::string&) override {
        sent.push_back(request);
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
    std::string Post(const std::string& url) {
        std::string heard;
        Kp::ToolManager::Instance()->HttpRequest(url, "a=1", [&](const std::string& b) { heard = "ok:" + b; },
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
    for (const Case& c : std::vector<Case>{{{K::Response, 200, "body", ""}, "ok:body"},
                                           {{K::Response, 200, "", ""}, "error:"},
                                           {{K::Response, 404, "missing", ""}, "error:missing"},
                                           {{K::Timeout, 0, "", "timed out"}, "error:timed out"}}) {
        transport->answer = c.answer;
        EXPECT_EQ(Post("https://x/api"), c.heard) << c.heard;
    }
    EXPECT_EQ(transport->sent.back().method, "POST");
    EXPECT_EQ(transport->sent.back().contentType, "application/x-www-form-urlencoded");
    Post("https://x/postLittleGameData");
    EXPECT_EQ(transport->sent.back().contentType, "application/octet-stream");
}

TEST(ToolJson, IsJsonAcceptsObjectsOnly) {
    EXPECT_TRUE(Kp::ToolManager::IsJson("{}"));
    EXPECT_TRUE(Kp::ToolManager::IsJson(R"({"a":1})"));
    for (const char* text : {"null", "", "[1]", "{", "3"}) EXPECT_FALSE(Kp::ToolManager::IsJson(text)) << text;
}

}  // namespace
}  // namespace sdktest

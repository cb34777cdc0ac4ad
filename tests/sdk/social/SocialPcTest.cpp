/*
 * Runs social requests against the PC implementation, which puts a yes-or-no question in place of
 * a real platform. One test supplies the asking function and checks the titles it is given; the
 * other supplies none and lets a script answer. Both install the implementation as mInterface
 * before calling Request.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/social/SocialPc.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

// What one request told its caller: success and, for customer chat, the code.
struct Heard {
    bool ok;
    int code = 0;
    bool operator==(const Heard&) const = default;
};

class SocialPcTest : public SdkFixture {
protected:
    Kp::SocialManager& social() { return *Kp::SocialManager::Instance(); }
    // Sends one request of `kind` and returns what reached its callback.
    std::optional<Heard> Request(const std::string& kind) {
        // No frame is stepped before this is returned, so the answer must come during the call. An
        // empty result means that the callback did not run.
        std::optional<Heard> heard;
        if (kind == "login") social().Login(Kp::LoginType::TYPE_WX, [&](bool ok) { heard = Heard{ok}; });
        if (kind == "userinfo")
            social().GetUserInfo(Kp::LoginType::TYPE_WX, [&](bool ok, const Kp::SocialUserInfo&) { heard = Heard{ok}; });
        // Customer chat reports a code and a text, so success is read from the text "true": yes
        // gives {true, 0} and no gives {false, -1}.
        if (kind == "wx")
            social().OpenWxCustomer("c", "u", [&](int code, const std::string& m) { heard = Heard{m == "true", code}; });
        return heard;
    }
};

TEST_F(SocialPcTest, EachRequestAsksItsQuestionAndTheAnswerReachesItsCallback) {
    struct Case {
        const char* kind;
        const char* title;
        bool yes;
        Heard expected;
    };
    const Case cases[] = {
        {"login", "模拟登录请求", true, {true}},
        {"login", "模拟登录请求", false, {false}},
        {"userinfo", "模拟获取用户信息请求", true, {true}},
        {"userinfo", "模拟获取用户信息请求", false, {false}},
        {"wx", "模拟微信客服请求", true, {true, 0}},
        {"wx", "模拟微信客服请求", false, {false, -1}},
    };
    std::vector<std::string> titles;
    bool answer = true;
    // The lambda captures `answer` by reference, so each row can change the reply without
    // installing a new implementation.
    social().mInterface = std::make_unique<Kp::SocialPc>([&](const std::string& title, std::function<void(bool)> reply) {
        titles.push_back(title);
        reply(answer);
    });
    for (const Case& c : cases) {
        titles.clear();
        answer = c.yes;
        EXPECT_EQ(Request(c.kind), c.expected) << c.kind << " " << c.yes;
        EXPECT_EQ(titles, std::vector<std::string>{c.title}) << c.kind;
    }
}

TEST_F(SocialPcTest, HeadlessAnswersFollowTheScriptThenSayYes) {
    auto pc = std::make_unique<Kp::SocialPc>();
    // Two scripted answers serve three requests: no, yes, and then yes again because the script
    // has run out.
    pc->Script({false, true});
    social().mInterface = std::move(pc);
    EXPECT_EQ(Request("login"), Heard{false});
    EXPECT_EQ(Request("userinfo"), Heard{true});
    EXPECT_EQ(Request("login"), Heard{true});
}

}  // namespace
}  // namespace sdktest

/*
 * Posts host messages to the social manager and checks how their "#"-separated payloads reach the
 * callback of the pending request. A request has to be made before its answer is sent, and Send
 * steps one frame so that the message is dispatched. The login type is tested through the host's
 * module query instead.
 */
#include <optional>
#include <string>

#include "platform/host/Messages.h"
#include "sdk/social/SocialManager.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

class SocialManagerTest : public SdkFixture {
protected:
    Kp::SocialManager& social() { return *Kp::SocialManager::Instance(); }
    void Send(const std::string& method, const std::string& payload) {
        host::Messages::Get().Post("SocialManager", method, payload);
        game().step();
    }
};

TEST_F(SocialManagerTest, UserInfoAndCustomerChatAnswers) {
    struct Case {
        std::string payload;
        bool ok;
        std::string nickname;
    };
    // The flag after "#" alone decides success: blank or unreadable user data still succeeds with
    // empty info, while "false" drops even a readable nickname.
    for (const Case& c : std::vector<Case>{{R"({"nickname":"Ann","userInfo":"{\"lv\":3}"}#true)", true, "Ann"},
                                           {"  #true", true, ""},
                                           {R"({"nickname":"Ann"}#false)", false, ""},
                                           {"garbage#true", true, ""}}) {
        std::optional<std::pair<bool, Kp::SocialUserInfo>> heard;
        social().GetUserInfo(Kp::LoginType::TYPE_WX, [&](bool ok, const Kp::SocialUserInfo& info) { heard = {ok, info}; });
        Send("GetUserInfoCallBack", c.payload);
        ASSERT_TRUE(heard.has_value()) << c.payload;
        EXPECT_EQ(heard->first, c.ok) << c.payload;
        EXPECT_EQ(heard->second.nickname, c.nickname) << c.payload;
        // userInfo is JSON text inside a JSON string, and its number 3 is read back as the text
        // "3".
        if (c.nickname == "Ann") { EXPECT_EQ(heard->second.GetValueByKey("lv"), "3"); }
    }
    std::optional<std::pair<int, std::string>> chat;
    social().OpenWxCustomer("c", "u", [&](int code, const std::string& msg) { chat = {code, msg}; });
    Send("WxConsumerCallBack", "#nope");
    EXPECT_FALSE(chat.has_value()) << "no '#' after the first character: not an answer";
    // The ignored message left the callback waiting. This one is split at its first "#", giving 0
    // and "opened#ok".
    Send("WxConsumerCallBack", "0#opened#ok");
    EXPECT_EQ(chat, (std::pair<int, std::string>{0, "opened#ok"}));
    EXPECT_EQ(host().Calls("openWxCustomer").size(), 1u);
}

TEST_F(SocialManagerTest, LoginTypeIsTheFirstInstalledModule) {
    host().SetHandler("isExistModule", [](const auto& args) {
        return host::Value(std::get<std::string>(args[0]) == "com.corvane.social:huawei");
    });
    EXPECT_EQ(social().GetLoginType(), Kp::LoginType::TYPE_Huawei);
    // With no module installed, the answer falls back to TYPE_WX.
    host().SetHandler("isExistModule", [](const auto&) { return host::Value(false); });
    EXPECT_EQ(social().GetLoginType(), Kp::LoginType::TYPE_WX);
}

}  // namespace
}  // namespace sdktest

#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "sdk/social/SocialManager.h"

namespace Kp {

// Desktop stand-in for the social platform: every request is put to a yes/no
// question and its answer goes to the manager's matching callback. Nothing
// installs it; a desktop build or a test sets it as the manager's interface.
class SocialPc : public SocialBase {
public:
    // Shows `title` and calls `answer` once with yes (true) or no.
    using Ask = std::function<void(const std::string& title, std::function<void(bool)> answer)>;
    static constexpr const char* kLoginTitle = "模拟登录请求";
    static constexpr const char* kUserInfoTitle = "模拟获取用户信息请求";
    static constexpr const char* kWxCustomerTitle = "模拟微信客服请求";

    // No asker: the scripted answers (yes once they run out), for headless runs.
    explicit SocialPc(Ask ask = nullptr) : ask_(std::move(ask)) {}
    void Script(std::vector<bool> answers) { scripted_.assign(answers.begin(), answers.end()); }

    void Login(int type) override;
    void GetUserInfo(int type) override;
    void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) override;

private:
    void Question(const std::string& title, std::function<void(SocialManager&, bool)> feed);
    Ask ask_;
    std::deque<bool> scripted_;
};

}  // namespace Kp

#include "sdk/social/SocialPc.h"

namespace Kp {

void SocialPc::Question(const std::string& title, std::function<void(SocialManager&, bool)> feed) {
    auto answer = [feed = std::move(feed)](bool yes) {
        if (auto* manager = SocialManager::Instance()) feed(*manager, yes);
    };
    if (ask_) {
        ask_(title, std::move(answer));
        return;
    }
    const bool yes = scripted_.empty() || scripted_.front();
    if (!scripted_.empty()) scripted_.pop_front();
    answer(yes);
}

// Each answer is written the way the manager reads that callback's host text,
// so a yes arrives as success and a no as failure.
void SocialPc::Login(int) {
    Question(kLoginTitle, [](SocialManager& m, bool yes) { m.LoginCallBack(yes ? "true" : "false"); });
}

void SocialPc::GetUserInfo(int) {
    Question(kUserInfoTitle, [](SocialManager& m, bool yes) { m.GetUserInfoCallBack(yes ? "#true" : "#false"); });
}

void SocialPc::OpenWxCustomer(const std::string&, const std::string&) {
    Question(kWxCustomerTitle, [](SocialManager& m, bool yes) { m.WxConsumerCallBack(yes ? "0#true" : "-1#false"); });
}

}  // namespace Kp

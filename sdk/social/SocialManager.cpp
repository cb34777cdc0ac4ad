/*
 * Sends social requests to the host and turns its text answers back into the game's callbacks. A
 * request goes from the manager through mInterface, on Android over the bridge. The answer reaches
 * OnHostMessage as a method name plus one string, and the matching method parses it and runs the
 * stored callback. init must run, or an interface be set, before the first request.
 */
#include "sdk/social/SocialManager.h"

#include <utility>
#include <vector>

#include "sdk/core/AndroidBridge.h"
#include "sdk/core/CoreCallbackTypes.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/records/JsonFields.h"

namespace Kp {
namespace {

void SocialLog(const std::string& msg) {
    if (auto* core = CoreManager::Instance()) core->Log("Social", msg);
}

// An empty string counts as blank too, since the search then finds nothing.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

std::string SocialUserInfo::ToString() const { return RecordText(*this); }

// Parsing runs without exceptions, so bad text gives a discarded value that fails the object test.
// With {"sex":1,"city":"X"}, "sex" yields 1 through dump, while "city" yields X without the quotes
// dump would add.
std::string SocialUserInfo::GetValueByKey(const std::string& key) const {
    if (userInfo.empty()) return "";
    const auto j = nlohmann::json::parse(userInfo, nullptr, false);
    if (!j.is_object()) return "";
    auto it = j.find(key);
    if (it == j.end()) return "";
    return it->is_string() ? it->get<std::string>() : it->dump();
}

void SocialAndroid::Login(int type) { AndroidBridge::Instance().CallFun("login", {type}); }
void SocialAndroid::GetUserInfo(int type) { AndroidBridge::Instance().CallFun("getUserInfo", {type}); }
void SocialAndroid::Share(const std::map<std::string, std::string>& attributes) {
    AndroidBridge::Instance().CallFun("share", {host::StringMap(attributes.begin(), attributes.end())});
}
void SocialAndroid::OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) {
    AndroidBridge::Instance().CallFun("openWxCustomer", {companyId, costumerUrl});
}

void SocialManager::init() {
    // An interface set earlier, such as SocialPc, is kept; calling init again only repeats the
    // interface's own init.
    if (!mInterface) mInterface = std::make_unique<SocialAndroid>();
    mInterface->init();
}

void SocialManager::OnHostMessage(const std::string& method, const std::string& payload) {
    if (method == "LoginCallBack") LoginCallBack(payload);
    else if (method == "GetUserInfoCallBack") GetUserInfoCallBack(payload);
    else if (method == "WxConsumerCallBack") WxConsumerCallBack(payload);
    else MonoSingleton::OnHostMessage(method, payload);
}

void SocialManager::Login(LoginType loginType, std::function<void(bool)> callFun) {
    // Stored before the request goes out because an interface may answer inside the call, as
    // SocialPc does with scripted answers. A later request replaces the callback.
    _loginCallFun = std::move(callFun);
    mInterface->Login(static_cast<int>(loginType));
}

void SocialManager::GetUserInfo(LoginType loginType, UserInfoCallback callFun) {
    _getUserInfoCallFun = std::move(callFun);
    mInterface->GetUserInfo(static_cast<int>(loginType));
}

void SocialManager::OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl,
                                   std::function<void(int, const std::string&)> callFun) {
    _wxConsumerCallFun = std::move(callFun);
    mInterface->OpenWxCustomer(companyId, costumerUrl);
}

LoginType SocialManager::GetLoginType() {
    // Order decides: the first module present wins, so with both xiaomi and commonlogin the result
    // is TYPE_Xiaomi.
    static const std::vector<std::pair<const char*, LoginType>> kModules = {
        {"com.corvane.social:xiaomi", LoginType::TYPE_Xiaomi}, {"com.corvane.social:oppo", LoginType::TYPE_Oppo},
        {"com.corvane.social:vivo", LoginType::TYPE_Vivo},     {"com.corvane.social:huawei", LoginType::TYPE_Huawei},
        {"com.corvane.social:commonlogin", LoginType::TYPE_Common}, {"com.corvane.social:honor", LoginType::TYPE_Honor}};
    if (auto* core = CoreManager::Instance())
        for (const auto& [module, type] : kModules)
            if (core->IsExistModule(module)) return type;
    return LoginType::TYPE_WX;
}

void SocialManager::LoginCallBack(const std::string& result) {
    SocialLog("Social LoginCallBack result = " + result);
    if (_loginCallFun) _loginCallFun(result == "true");
}

void SocialManager::GetUserInfoCallBack(const std::string& result) {
    SocialLog("Social result = " + result);
    const std::string suffix = "#true";
    // Only the ending decides success, so a '#' inside the JSON does no harm. {"openid":"a"}#true
    // has 19 characters and is compared from 14; the size test keeps that subtraction from
    // wrapping on shorter text. A bare "#true" succeeds with an empty record.
    const bool ok = result.size() >= suffix.size() && result.compare(result.size() - suffix.size(), suffix.size(), suffix) == 0;
    SocialUserInfo info;
    if (ok) {
        const std::string front = result.substr(0, result.size() - suffix.size());
        if (!IsBlank(front)) info = ParseRecord<SocialUserInfo>(front);
    }
    if (_getUserInfoCallFun) _getUserInfoCallFun(ok, info);
}

void SocialManager::WxConsumerCallBack(const std::string& result) {
    SocialLog("Social WxConsumerCallBack result = " + result);
    const size_t at = result.find('#');
    if (at == std::string::npos || at == 0) return;
    const HostFields f(result, 2);
    // Taken out and cleared before the call, so a callback that opens the chat again can store a
    // new one without losing it.
    auto callback = std::move(_wxConsumerCallFun);
    _wxConsumerCallFun = nullptr;
    if (callback) callback(ParseInt(f[0]).value_or(-1), f[1]);
}

}  // namespace Kp

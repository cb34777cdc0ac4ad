/*
 * Declares the social layer: a replaceable platform interface, its Android version, and the
 * manager the game talks to. The game calls the manager with a callback, the manager keeps it and
 * passes the request to the interface, and the answer comes back as text through the public
 * callback methods. There is one slot for each kind of request, so a new request takes over the
 * slot of an earlier one.
 */
#pragma once
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/extend/MonoSingleton.h"

namespace Kp {

// These numbers are sent to the host as plain ints, so they must not be renumbered. TYPE_WX and
// TYPE_DY are both 1, so a switch can't have a case for each.
enum class LoginType {
    TYPE_NULL = 0, TYPE_WX = 1, TYPE_DY = 1, TYPE_QQ = 2, TYPE_FACEBOOK = 3, TYPE_MSDK = 4, TYPE_AliGame = 5,
    TYPE_Downjoy = 6, TYPE_Vivo = 7, TYPE_AliPay = 8, TYPE_Common = 9, TYPE_Huawei = 10, TYPE_Xiaomi = 11,
    TYPE_Oppo = 12, CopyRight = 13, TYPE_Honor = 14
};

// The account data of one user. userInfo is itself JSON text, kept unparsed until GetValueByKey
// reads it.
struct SocialUserInfo {
    std::string openid, accesstoken, nickname, headimgUrl, unionid, userInfo;
    const std::string& GetOpenId() const { return openid; }
    const std::string& GetAccessToken() const { return accesstoken; }
    const std::string& GetNickName() const { return nickname; }
    const std::string& GetHeadImgUrl() const { return headimgUrl; }
    const std::string& GetUnionId() const { return unionid; }
    const std::string& GetUserInfo() const { return userInfo; }
    std::string ToString() const;
    // A value of the JSON object in userInfo, as text; "" when absent.
    std::string GetValueByKey(const std::string& key) const;
};
// Member names double as the JSON keys, so renaming a member changes what is read. A key absent
// from the text leaves its member empty instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SocialUserInfo, openid, accesstoken, nickname, headimgUrl, unionid, userInfo)

// The social platform interface; the base does nothing.
class SocialBase {
public:
    virtual ~SocialBase() = default;
    virtual void init() {}
    virtual void Login(int /*type*/) {}
    virtual void GetUserInfo(int /*type*/) {}
    virtual void Share(const std::map<std::string, std::string>& /*attributes*/) {}
    virtual void OpenWxCustomer(const std::string& /*companyId*/, const std::string& /*costumerUrl*/) {}
};

// Each call just hands the request to the bridge and returns nothing; results come separately,
// through SocialManager. init stays the empty one of the base.
class SocialAndroid : public SocialBase {
public:
    void Login(int type) override;
    void GetUserInfo(int type) override;
    void Share(const std::map<std::string, std::string>& attributes) override;
    void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) override;
};

// Account login, user info, sharing and customer chat of the host; answers
// come to "SocialManager".
class SocialManager : public Extend::MonoSingleton<SocialManager, SocialBase>, public Extend::SingletonInterface<SocialManager> {
public:
    static constexpr const char* kObjectName = "SocialManager";
    using UserInfoCallback = std::function<void(bool result, const SocialUserInfo& userInfo)>;

    std::function<void(bool)> _loginCallFun;
    UserInfoCallback _getUserInfoCallFun;
    std::function<void(int, const std::string&)> _wxConsumerCallFun;

    void init() override;
    void OnHostMessage(const std::string& method, const std::string& payload) override;

    void Login(LoginType loginType, std::function<void(bool)> callFun);
    void GetUserInfo(LoginType loginType, UserInfoCallback callFun);
    // Takes no callback, and no answer method exists for it.
    void Share(const std::map<std::string, std::string>& attributes) { mInterface->Share(attributes); }
    void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl, std::function<void(int, const std::string&)> callFun);
    LoginType GetLoginType();

    // Public so that an interface can deliver an answer directly: SocialPc calls these with the
    // same text format the host uses, such as "true", "#true" or "0#true".
    void LoginCallBack(const std::string& result);
    void GetUserInfoCallBack(const std::string& result);
    void WxConsumerCallBack(const std::string& result);
};

}  // namespace Kp

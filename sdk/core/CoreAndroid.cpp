#include "sdk/core/CoreAndroid.h"

#include <cctype>
#include <vector>

#include "sdk/core/AndroidBridge.h"
#include "sdk/core/CoreCallbackTypes.h"

namespace Kp {
namespace {

using Args = AndroidBridge::Args;

// By the naming rule: `op` is the calling operation's own name (__func__).
void Void(std::string_view op, Args args = {}) { AndroidBridge::Instance().CallFun(CoreAndroid::HostMethod(op), args); }
template <class T>
T Ask(std::string_view op, Args args = {}) {
    return AndroidBridge::Instance().CallFun<T>(CoreAndroid::HostMethod(op), args);
}
// Operations whose host method is named otherwise.
void VoidNamed(const char* method, Args args = {}) { AndroidBridge::Instance().CallFun(method, args); }
template <class T>
T AskNamed(const char* method, Args args = {}) {
    return AndroidBridge::Instance().CallFun<T>(method, args);
}

// The host takes a game-system version only above 2. Dotted numbers
// compare part by part as numbers ("2.5", "3" and "10" are above, "2.0"
// and "1.9" are not); any other text compares by its characters.
bool VersionAboveTwo(const std::string& version) {
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = version.find('.', start);
        const std::string piece = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        const bool digits = !piece.empty() && piece.find_first_not_of("0123456789") == std::string::npos;
        const auto number = digits ? ParseInt(piece) : std::nullopt;
        if (!number) return version > "2";
        parts.push_back(*number);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts[0] != 2) return parts[0] > 2;
    for (size_t i = 1; i < parts.size(); ++i)
        if (parts[i] > 0) return true;
    return false;
}

}  // namespace

std::string CoreAndroid::HostMethod(std::string_view operation) {
    std::string name(operation);
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

host::Value CoreAndroid::DicToMap(const StringMap* dictionary) {
    if (!dictionary) return {};
    return host::StringMap(dictionary->begin(), dictionary->end());
}

void CoreAndroid::UseCDKey(const std::string& dhm) { Void(__func__, {dhm}); }
void CoreAndroid::GetCDKeyInfo(const std::string& dhm) { VoidNamed("getDhmInfo", {dhm}); }
bool CoreAndroid::CDKeyIsSupport() { return AskNamed<bool>("CDKeyIsSupport"); }
void CoreAndroid::OpenActivityPage() { Void(__func__); }
void CoreAndroid::OpenActivityNotice() { Void(__func__); }
void CoreAndroid::OpenRank() { Void(__func__); }
void CoreAndroid::OpenUserAgreement() { Void(__func__); }
void CoreAndroid::OpenPrivacyPolicy() { Void(__func__); }
void CoreAndroid::OpenUserAgreementByWeb() { Void(__func__); }
void CoreAndroid::OpenUserAgreementNoCompany() { Void(__func__); }
void CoreAndroid::OpenFeedback() { Void(__func__); }
void CoreAndroid::OpenFeedback(const std::string& loginId, const std::string& title) {
    if (title.empty()) Void(__func__, {loginId});
    else Void(__func__, {loginId, title});
}
void CoreAndroid::OpenMarketPlus(const std::string& url, const std::string& param) { Void(__func__, {url, param}); }
void CoreAndroid::SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins) {
    Void(__func__, {userId, level, score, usedCoins, leftCoins});
}
void CoreAndroid::SetGameName(const std::string& gameName) { Void(__func__, {gameName}); }
std::string CoreAndroid::GetAppName() { return Ask<std::string>(__func__); }
std::string CoreAndroid::GetChannel() { return Ask<std::string>(__func__); }
std::string CoreAndroid::GetPrjid() { return Ask<std::string>(__func__); }
std::string CoreAndroid::GetAppid() { return Ask<std::string>(__func__); }
std::string CoreAndroid::GetLsn() { return Ask<std::string>(__func__); }
std::string CoreAndroid::GetCLsn() { return Ask<std::string>(__func__); }
std::string CoreAndroid::GetUuid() { return Ask<std::string>(__func__); }
std::string CoreAndroid::GetImsi() { return Ask<std::string>(__func__); }
std::string CoreAndroid::GetImei() { return Ask<std::string>(__func__); }
std::string CoreAndroid::GetOaid() { return Ask<std::string>(__func__); }
std::string CoreAndroid::GetAndroidId() { return Ask<std::string>(__func__); }
std::string CoreAndroid::GetAppKey() { return Ask<std::string>(__func__); }
int CoreAndroid::GetNetState() { return Ask<int>(__func__); }
std::string CoreAndroid::GetScreenSafeRect() { return Ask<std::string>(__func__); }
bool CoreAndroid::SpecialScreenCheck() { return AskNamed<bool>("checkHasCutout"); }
std::string CoreAndroid::GetPackageName() { return AskNamed<std::string>("getPkgName"); }
std::string CoreAndroid::GetVerName() { return Ask<std::string>(__func__); }
bool CoreAndroid::GetAuditSwitch() { return Ask<bool>(__func__); }
std::string CoreAndroid::GetCustomSwitch(const std::string& key) { return Ask<std::string>(__func__, {key}); }
bool CoreAndroid::GetIsHarmonyOs() { return AskNamed<int>("getIsHarmonyOs") == 1; }
void CoreAndroid::OpenUrl(const std::string& url) { Void(__func__, {url}); }
void CoreAndroid::OpenInnerUrl(const std::string& url) { Void(__func__, {url}); }
void CoreAndroid::OpenDialogWeb(const std::string& url, const std::string& title) { Void(__func__, {url, title}); }
void CoreAndroid::OpenActivityWeb(const std::string& url, const std::string& title) { Void(__func__, {url, title}); }
void CoreAndroid::NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                                     const StringMap* userinfo) {
    // Without a map the fifth argument goes as null: the host has only the
    // five-argument method.
    Void(__func__, {id, body, fireDate, unitInterval, DicToMap(userinfo)});
}
void CoreAndroid::CancleNotification(int id) { Void(__func__, {id}); }
bool CoreAndroid::Fastmark() { return AskNamed<bool>("isCommentSupport"); }
void CoreAndroid::JumpComment() { VoidNamed("launchAppComment"); }
bool CoreAndroid::IsSupportJumpComment() { return AskNamed<bool>("isCommentSupport"); }
void CoreAndroid::CloseAccount() { Void(__func__); }
void CoreAndroid::InitGameConfig(int version) { Void(__func__, {version}); }
std::string CoreAndroid::GetConfigValue(const std::string& key) { return Ask<std::string>(__func__, {key}); }
void CoreAndroid::GetIntegralData() { Void(__func__); }
void CoreAndroid::ReportIntegral(const std::string& json) { Void(__func__, {json}); }
void CoreAndroid::OpenIntegralActivity() { Void(__func__); }
void CoreAndroid::wordFilterUpdate() { Void(__func__); }
std::string CoreAndroid::wordFilter(const std::string& sentence) { return Ask<std::string>(__func__, {sentence}); }
void CoreAndroid::setSceneName(const std::string& sceneName) { Void(__func__, {sceneName}); }
bool CoreAndroid::isRedeemEnable() { return AskNamed<bool>("redeemEnable"); }
void CoreAndroid::getOrderData(const std::string& outOrderId) { Void(__func__, {outOrderId}); }
void CoreAndroid::getProductData() { VoidNamed("getProdouctData"); }
void CoreAndroid::getLostOrderData() { Void(__func__); }
void CoreAndroid::updateOrderState(const std::string& orderList) { Void(__func__, {orderList}); }
void CoreAndroid::openNewIntegralActivity(const std::string& actJson) { Void(__func__, {actJson}); }
void CoreAndroid::openQuestionH5(const std::string& winId) { Void(__func__, {winId}); }
void CoreAndroid::getQuestionWinConfig() { Void(__func__); }
int CoreAndroid::getQuestionResState() { return Ask<int>(__func__); }
void CoreAndroid::getVerForNet() { Void(__func__); }
void CoreAndroid::openSurveyH5(const std::string& winId) { Void(__func__, {winId}); }
void CoreAndroid::getSurveyWinConfig() { Void(__func__); }
int CoreAndroid::getSurveyResState() { return Ask<int>(__func__); }
void CoreAndroid::getSurveyVerForNet() { Void(__func__); }
std::string CoreAndroid::getBuyChannel() { return Ask<std::string>(__func__); }
std::string CoreAndroid::getBuyUserId() { return Ask<std::string>(__func__); }
void CoreAndroid::getOrderDataV3(const std::string& outOrderId) { Void(__func__, {outOrderId}); }
void CoreAndroid::getProductDataV3() { VoidNamed("getProdouctDataV3"); }
void CoreAndroid::getLostOrderDataV3() { Void(__func__); }
void CoreAndroid::updateOrderStateV3(const std::string& orderList) { Void(__func__, {orderList}); }
void CoreAndroid::openNewIntegralActivityV3(const std::string& actJson) { Void(__func__, {actJson}); }
std::string CoreAndroid::getAssetsFileData(const std::string& fileName) { return Ask<std::string>(__func__, {fileName}); }
std::string CoreAndroid::getUpdateInfo() { return Ask<std::string>(__func__); }
std::string CoreAndroid::getConfigCorgameValue(const std::string& key) { return Ask<std::string>(__func__, {key}); }
void CoreAndroid::setNodeInfo(const std::string& info) { Void(__func__, {info}); }
std::string CoreAndroid::getOpenGLVersion() { return Ask<std::string>(__func__); }
int CoreAndroid::openDeepLink(const std::string& openUrl) { return Ask<int>(__func__, {openUrl}); }
int CoreAndroid::openZfbDp() { return Ask<int>(__func__); }
std::string CoreAndroid::getRvid() { return Ask<std::string>(__func__); }
void CoreAndroid::setIsShowLog(bool flag) { VoidNamed("setLogFlag", {flag}); }
void CoreAndroid::ReportUserData(const std::string& /*openId*/, const std::string& json) { Void(__func__, {json}); }
void CoreAndroid::GetReportUserData(const std::string& /*openId*/) { Void(__func__); }
void CoreAndroid::gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName, int lv,
                                  int level, int gold, int accountType, const StringMap* itemList, const std::string& wxId,
                                  const std::string& wxName, const std::string& wxHead) {
    Void(__func__, {pwd, email, userName, lv, level, gold, accountType, DicToMap(itemList), wxId, wxName, wxHead});
}
void CoreAndroid::gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName, int lv,
                                  int level, int gold, int accountType, const std::string& itemList,
                                  const std::string& wxId, const std::string& wxName, const std::string& wxHead,
                                  bool /*force*/) {
    Void(__func__, {pwd, email, userName, lv, level, gold, accountType, itemList, wxId, wxName, wxHead});
}
void CoreAndroid::gameSystemQuery(const std::string& loginId) {
    gameSystemQuery(loginId, "", "", "", 0, 0, 0, 0, std::string(), "", "", "");
}
void CoreAndroid::gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                                  const std::string& userName, int lv, int level, int gold, int accountType,
                                  const StringMap* itemList, const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead) {
    Void(__func__, {loginId, pwd, email, userName, lv, level, gold, accountType, DicToMap(itemList), wxId, wxName, wxHead});
}
void CoreAndroid::gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                                  const std::string& userName, int lv, int level, int gold, int accountType,
                                  const std::string& itemList, const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead) {
    Void(__func__, {loginId, pwd, email, userName, lv, level, gold, accountType, itemList, wxId, wxName, wxHead});
}
void CoreAndroid::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const StringMap* itemList,
                                   const std::string& goldLog, const std::string& toolLog) {
    Void(__func__, {loginId, lv, level, gold, DicToMap(itemList), goldLog, toolLog});
}
void CoreAndroid::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                                   const std::string& goldLog, const std::string& toolLog) {
    Void(__func__, {loginId, lv, level, gold, itemList, goldLog, toolLog});
}
void CoreAndroid::gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                                 const std::string& accountHead, const std::string& accountName, int accountType) {
    Void(__func__, {loginId, accountId, verifyCode, accountHead, accountName, accountType});
}
void CoreAndroid::setGameSystemUrl(const std::string& url, const std::string& version) {
    const std::string withSlash = !url.empty() && url.back() == '/' ? url : url + "/";
    if (VersionAboveTwo(version)) Void(__func__, {withSlash, version});
    else Void(__func__, {withSlash});
}
void CoreAndroid::gameSystemFlushAesKey() { Void(__func__); }
void CoreAndroid::gameSystemGetServerTime() { VoidNamed("gameSystemServerTime"); }
bool CoreAndroid::IsExistModule(const std::string& moduleName) { return Ask<bool>(__func__, {moduleName}); }
void CoreAndroid::ShowHostDebugDialog() { Void(__func__); }
void CoreAndroid::SetLoginId(const std::string& accountId) { VoidNamed("setAccountId", {accountId}); }
void CoreAndroid::GetMailConfig(const std::string& userId) { Void(__func__, {userId}); }
void CoreAndroid::GetBlackConfig(const std::string& userId) { Void(__func__, {userId}); }
void CoreAndroid::SetAuthForceClose(bool isForce) { Void(__func__, {isForce}); }
int CoreAndroid::GetAuthState() { return AskNamed<int>("authState"); }
void CoreAndroid::AuthCertify(const std::string& name, const std::string& cardId) { VoidNamed("certification", {name, cardId}); }
void CoreAndroid::GameHolidays() { Void(__func__); }
void CoreAndroid::PullLaunchAppList(const std::string& url) { Void(__func__, {url}); }
void CoreAndroid::OpenWebGLGame(const std::string& url) { VoidNamed("OpenWebGLGame", {url}); }
void CoreAndroid::ReportAbTestAction(const std::string& action) { Void(__func__, {action}); }
bool CoreAndroid::IdentityCardVerification(const std::string& cardId) { return Ask<bool>(__func__, {cardId}); }
void CoreAndroid::RequestPermission(const std::string& per) { VoidNamed("requestPermissions", {per}); }
bool CoreAndroid::GrantedPermission(const std::string& per) { return Ask<bool>(__func__, {per}); }
std::string CoreAndroid::GetLaunchOption() { return Ask<std::string>(__func__); }
void CoreAndroid::OpenClientCenter(const std::string& title, const std::string& loginId) {
    Void(__func__, {title, loginId, true});
}
void CoreAndroid::GetLocationInfo() { Void(__func__); }
void CoreAndroid::OpenQuestionnaire(const std::string& url) { Void(__func__, {url}); }
bool CoreAndroid::OpenNotificationSettings() { return Ask<bool>(__func__); }
void CoreAndroid::OpenDB() { Void(__func__); }
std::string CoreAndroid::GetCity() { return Ask<std::string>(__func__); }
std::string CoreAndroid::GetIp() { return Ask<std::string>(__func__); }
void CoreAndroid::GetLoginNoticeConfig() { Void(__func__); }
void CoreAndroid::GetGameNoticeConfig() { Void(__func__); }
void CoreAndroid::GetAccountLevel() { Void(__func__); }
void CoreAndroid::GetAccountInfo() { Void(__func__); }
std::string CoreAndroid::GetHostUrl(const std::string& host, const std::string& pro) {
    return Ask<std::string>(__func__, {host, pro});
}
void CoreAndroid::SetDebug(bool isDebug) { Void(__func__, {isDebug}); }
void CoreAndroid::Log(const std::string& tag, const std::string& msg) { VoidNamed("d", {tag, msg}); }
void CoreAndroid::PushSubscribe(const std::string& pushId, const std::string& pushMsg, const std::string& pushPolicy) {
    Void(__func__, {pushId, pushMsg, pushPolicy});
}
void CoreAndroid::PushCancel(const std::string& pushId) { Void(__func__, {pushId}); }
void CoreAndroid::OpenRealNameAuth() { VoidNamed("openAuth"); }
void CoreAndroid::TessuGetAbConfig(const std::string& key) { Void(__func__, {key}); }
void CoreAndroid::TessuSetInitCallback() { Void(__func__); }
void CoreAndroid::ShowBlackDialog() { VoidNamed("checkAndShowDialogIfBlacklist"); }
void CoreAndroid::ShowCdKeyDialog(const std::string& cdKey) { Void(__func__, {cdKey}); }
void CoreAndroid::ShowTipDialog(const std::string& title, const std::string& tipContent) { Void(__func__, {title, tipContent}); }
std::string CoreAndroid::GetLanguage() { return Ask<std::string>(__func__); }
std::string CoreAndroid::GetCountry() { return Ask<std::string>(__func__); }
void CoreAndroid::UpLoadFile(const std::string& dstPath, const std::string& srcFile) { Void(__func__, {dstPath, srcFile}); }
std::string CoreAndroid::GetRemoteUrl(const std::string& dstPath, const std::string& url) {
    return Ask<std::string>(__func__, {dstPath, url});
}

}  // namespace Kp

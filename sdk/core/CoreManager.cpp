#include "sdk/core/CoreManager.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Runtime.h"
#include "sdk/core/CoreAndroid.h"
#include "sdk/extend/XmlElement.h"
#include "sdk/core/records/JsonFields.h"
#include "sdk/extend/TimerTask.h"

namespace Kp {

void CoreManager::init() {
    if (mInterface) return;
    // No platform check: the Android implementation serves every platform.
    mInterface = std::make_unique<CoreAndroid>();
    mInterface->init();
}

void CoreManager::Update() {
    timer -= engine::Runtime::Current().time().deltaTime;
    if (timer > 0) return;
    // One heartbeat per second, however long the frame was.
    Extend::TimerTask::InitTimer();
    timer = 1;
}

void CoreManager::OnHostMessage(const std::string& method, const std::string& payload) {
    using Handler = void (CoreManager::*)(const std::string&);
    static const std::map<std::string, Handler> kHandlers = {
        {"GetGameConfigCallBack", &CoreManager::GetGameConfigCallBack},
        {"GetIntegralDataCallBack", &CoreManager::GetIntegralDataCallBack},
        {"IntegralOutOrderIdCallBack", &CoreManager::IntegralOutOrderIdCallBack},
        {"GetQuestionDataCallBack", &CoreManager::GetQuestionDataCallBack},
        {"GetSurveyDataCallBack", &CoreManager::GetSurveyDataCallBack},
        {"CDKeyCallBack", &CoreManager::CDKeyCallBack},
        {"ApkUpdateCallBack", &CoreManager::ApkUpdateCallBack},
        {"ReportUserDataCallBack", &CoreManager::ReportUserDataCallBack},
        {"DataCallBack", &CoreManager::DataCallBack},
        {"AuthCertifyCallBack", &CoreManager::AuthCertifyCallBack},
        {"OnOpenWebGLGameCallBack", &CoreManager::OnOpenWebGLGameCallBack},
        {"RequestPermissionsCallBack", &CoreManager::RequestPermissionsCallBack},
        {"QuestionnaireCallBack", &CoreManager::QuestionnaireCallBack},
        {"AccountLevelCallBack", &CoreManager::AccountLevelCallBack},
        {"PushCallBack", &CoreManager::PushCallBack},
        {"AbConfigCallBack", &CoreManager::AbConfigCallBack},
        {"TessuInitCallBack", &CoreManager::TessuInitCallBack},
        {"UploadFileCallBack", &CoreManager::UploadFileCallBack},
        {"BoxRewardCallBack", &CoreManager::BoxRewardCallBack},
    };
    if (method == "GetSceneNameCallBack") return GetSceneNameCallBack();
    if (auto it = kHandlers.find(method); it != kHandlers.end()) return (this->*it->second)(payload);
    MonoSingleton::OnHostMessage(method, payload);
}

void CoreManager::Log(const std::string& tag, const std::string& msg) { mInterface->Log(tag, msg); }

void CoreManager::InitGameConfig(GameConfigCallback callFun) { InitGameConfig(1, std::move(callFun)); }

void CoreManager::InitGameConfig(int version, GameConfigCallback callFun) {
    getGameConfigCallFun = std::move(callFun);
    mInterface->InitGameConfig(version);
}

void CoreManager::SetOnNewConfigFectched(GameConfigCallback callFun) { getGameConfigCallFun = std::move(callFun); }

void CoreManager::GetGameConfigCallBack(const std::string& result) {
    // Cleared before the call, so a callback that asks again is kept.
    GameConfigCallback callback = std::move(getGameConfigCallFun);
    getGameConfigCallFun = nullptr;
    if (callback) callback(result == "0");
}

std::string CoreManager::GetGameConfigValue(const std::string& key) { return mInterface->GetConfigValue(key); }
std::string CoreManager::GetConfigValue(const std::string& key) { return mInterface->GetConfigValue(key); }
std::string CoreManager::GetCustomSwitch(const std::string& key) { return mInterface->GetCustomSwitch(key); }
std::string CoreManager::GetRedPacketSwitch() { return GetCustomSwitch("redpacket"); }
bool CoreManager::GetAuditSwitch() { return mInterface->GetAuditSwitch(); }
std::string CoreManager::getConfigCorgameValue(const std::string& key) { return mInterface->getConfigCorgameValue(key); }
std::string CoreManager::getAssetsFileData(const std::string& fileName) { return mInterface->getAssetsFileData(fileName); }

std::string CoreManager::getGameConfigXmlByKey(const std::string& key) {
    const std::string text = getAssetsFileData("GameConfig.xml");
    if (text.empty()) return "";
    auto root = XmlElement::Parse(text);
    if (!root || root->name != "root") {
        Log(Tag, "GameConfig.xml has no root element");
        return "";
    }
    for (const auto& channelNode : root->children) {
        if (channelNode.name != GetChannel()) continue;
        for (const auto& item : channelNode.children)
            if (item.name == key) return item.innerText;
    }
    return "";
}

bool CoreManager::IsOverSea() {
    std::string ch = GetChannel();
    std::transform(ch.begin(), ch.end(), ch.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ch == "appleoversea" && GetCountry() != "CN") return true;
    return ch.find("google") != std::string::npos;
}

std::string CoreManager::GetAppName() { return mInterface->GetAppName(); }
std::string CoreManager::GetChannel() { return mInterface->GetChannel(); }
std::string CoreManager::GetPrjid() { return mInterface->GetPrjid(); }
std::string CoreManager::GetAppid() { return mInterface->GetAppid(); }
std::string CoreManager::GetLsn() { return mInterface->GetLsn(); }
std::string CoreManager::GetCLsn() { return mInterface->GetCLsn(); }
std::string CoreManager::GetUuid() { return mInterface->GetUuid(); }
std::string CoreManager::GetImsi() { return mInterface->GetImsi(); }
std::string CoreManager::GetImei() { return mInterface->GetImei(); }
std::string CoreManager::GetOaid() { return mInterface->GetOaid(); }
std::string CoreManager::GetAndroidId() { return mInterface->GetAndroidId(); }
std::string CoreManager::GetAppKey() { return mInterface->GetAppKey(); }
std::string CoreManager::GetPackageName() { return mInterface->GetPackageName(); }
std::string CoreManager::GetVerName() { return mInterface->GetVerName(); }
std::string CoreManager::GetBuyChannel() { return mInterface->getBuyChannel(); }
std::string CoreManager::GetBuyUserId() { return mInterface->getBuyUserId(); }
std::string CoreManager::GetRvid() { return mInterface->getRvid(); }
std::string CoreManager::getOpenGLVersion() { return mInterface->getOpenGLVersion(); }
std::string CoreManager::GetCity() { return mInterface->GetCity(); }
std::string CoreManager::GetIp() { return mInterface->GetIp(); }
std::string CoreManager::GetLanguage() { return mInterface->GetLanguage(); }
std::string CoreManager::GetCountry() { return mInterface->GetCountry(); }
std::string CoreManager::GetHostUrl(const std::string& host, const std::string& pro) { return mInterface->GetHostUrl(host, pro); }
std::string CoreManager::GetRemoteUrl(const std::string& dstPath, const std::string& url) {
    return mInterface->GetRemoteUrl(dstPath, url);
}
int CoreManager::GetNetState() { return mInterface->GetNetState(); }
bool CoreManager::GetIsHarmonyOs() { return mInterface->GetIsHarmonyOs(); }
bool CoreManager::SpecialScreenCheck() { return mInterface->SpecialScreenCheck(); }
bool CoreManager::IsExistModule(const std::string& moduleName) { return mInterface->IsExistModule(moduleName); }
bool CoreManager::isRedeemEnable() { return mInterface->isRedeemEnable(); }

void CoreManager::OpenPrivacyPolicy() { mInterface->OpenPrivacyPolicy(); }
void CoreManager::OpenUserAgreement() { mInterface->OpenUserAgreement(); }
void CoreManager::OpenUserAgreementByWeb() { mInterface->OpenUserAgreementByWeb(); }
void CoreManager::OpenUserAgreementNoCompany() { mInterface->OpenUserAgreementNoCompany(); }
void CoreManager::OpenFeedback() { mInterface->OpenFeedback(); }
void CoreManager::OpenFeedback(const std::string& loginId, const std::string& title) { mInterface->OpenFeedback(loginId, title); }
void CoreManager::OpenActivityPage() { mInterface->OpenActivityPage(); }
void CoreManager::OpenActivityNotice() { mInterface->OpenActivityNotice(); }
void CoreManager::OpenRank() { mInterface->OpenRank(); }
void CoreManager::OpenUrl(const std::string& url) { mInterface->OpenUrl(url); }
void CoreManager::OpenInnerUrl(const std::string& url) { mInterface->OpenInnerUrl(url); }
void CoreManager::OpenDialogWeb(const std::string& url, const std::string& title) { mInterface->OpenDialogWeb(url, title); }
void CoreManager::OpenActivityWeb(const std::string& url, const std::string& title) { mInterface->OpenActivityWeb(url, title); }
void CoreManager::OpenMarketPlus(const std::string& url, const std::string& param) { mInterface->OpenMarketPlus(url, param); }
void CoreManager::OpenClientCenter(const std::string& title, const std::string& loginId) {
    mInterface->OpenClientCenter(title, loginId);
}
bool CoreManager::OpenNotificationSettings() { return mInterface->OpenNotificationSettings(); }
void CoreManager::OpenDB() { mInterface->OpenDB(); }
void CoreManager::OpenRealNameAuth() { mInterface->OpenRealNameAuth(); }
void CoreManager::ShowBlackDialog() { mInterface->ShowBlackDialog(); }
void CoreManager::ShowCdKeyDialog(const std::string& cdKey) { mInterface->ShowCdKeyDialog(cdKey); }
void CoreManager::ShowTipDialog(const std::string& title, const std::string& tipContent) {
    mInterface->ShowTipDialog(title, tipContent);
}
void CoreManager::ShowHostDebugDialog() { mInterface->ShowHostDebugDialog(); }
void CoreManager::JumpComment() { mInterface->JumpComment(); }
bool CoreManager::Fastmark() { return mInterface->Fastmark(); }
bool CoreManager::IsSupportJumpComment() { return mInterface->IsSupportJumpComment(); }

void CoreManager::SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins) {
    mInterface->SumbitRankData(userId, level, score, usedCoins, leftCoins);
}
void CoreManager::SetGameName(const std::string& gameName) { mInterface->SetGameName(gameName); }
void CoreManager::NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                                     const CoreBase::StringMap* userinfo) {
    mInterface->NotifyNotification(id, body, fireDate, unitInterval, userinfo);
}
void CoreManager::CancleNotification(int id) { mInterface->CancleNotification(id); }
void CoreManager::CancleNotificationAll() { mInterface->CancleNotificationAll(); }
void CoreManager::CloseAccount() { mInterface->CloseAccount(); }
void CoreManager::ReportIntegral(const std::string& json) { mInterface->ReportIntegral(json); }
void CoreManager::InitMockConfig(const std::string& appId, const std::string& prjId, const std::string& appKey) {
    mInterface->InitMockConfig(appId, prjId, appKey);
}
void CoreManager::wordFilterUpdate() { mInterface->wordFilterUpdate(); }
std::string CoreManager::wordFilter(const std::string& sentence) { return mInterface->wordFilter(sentence); }
void CoreManager::openNewIntegralActivity(const std::string& actJson) { mInterface->openNewIntegralActivity(actJson); }
void CoreManager::openNewIntegralActivityV3(const std::string& actJson) { mInterface->openNewIntegralActivityV3(actJson); }
int CoreManager::getQuestionResState() { return mInterface->getQuestionResState(); }
int CoreManager::getSurveyResState() { return mInterface->getSurveyResState(); }
void CoreManager::setIsShowLog(bool flag) { mInterface->setIsShowLog(flag); }
void CoreManager::setGameSystemUrl(const std::string& url, const std::string& version) {
    mInterface->setGameSystemUrl(url, version);
}
void CoreManager::CloseAutoAlertUserAuth() { mInterface->closeAutoAlertUserAuth(); }
void CoreManager::RealNameAuthStart() { mInterface->realNameAuthStart(); }
void CoreManager::SetLoginId(const std::string& loginId) { mInterface->SetLoginId(loginId); }
void CoreManager::SetAuthForceClose(bool isForce) { mInterface->SetAuthForceClose(isForce); }
int CoreManager::GetAuthSwith() { return mInterface->GetAuthState(); }
bool CoreManager::IdentityCardVerification(const std::string& cardId) { return mInterface->IdentityCardVerification(cardId); }
bool CoreManager::GrantedPermission(const std::string& per) { return mInterface->GrantedPermission(per); }
void CoreManager::GameHolidays() { mInterface->GameHolidays(); }
void CoreManager::SetServeTimeUrl(const std::string& url) { mInterface->SetServeTimeUrl(url); }
void CoreManager::PullLaunchAppList(const std::string& url) { mInterface->PullLaunchAppList(url); }
void CoreManager::ReportAbTestAction(const std::string& action) { mInterface->ReportAbTestAction(action); }
void CoreManager::SetDebug(bool isDebug) { mInterface->SetDebug(isDebug); }
bool CoreManager::openDeepLink(const std::string& openUrl) { return mInterface->openDeepLink(openUrl) == 1; }
bool CoreManager::openZfbDp() { return mInterface->openZfbDp() == 1; }

SafeArea CoreManager::GetScreenSafeRect() { return ParseRecord<SafeArea>(mInterface->GetScreenSafeRect()); }

std::map<std::string, std::string> CoreManager::GetLaunchOption() {
    std::string option = mInterface->GetLaunchOption();
    Log(Tag, "GetLaunchOption option 1: " + option);
    std::map<std::string, std::string> out;
    if (option.size() <= 4) return out;
    option.erase(std::remove(option.begin(), option.end(), '"'), option.end());
    Log(Tag, "GetLaunchOption option 2: " + option);
    const std::string body = option.substr(1, option.size() - 2);
    size_t start = 0;
    while (start <= body.size()) {
        size_t comma = body.find(',', start);
        const std::string piece = body.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const size_t colon = piece.find(':');
        // A piece without ':' or with a second one is not a flat entry.
        if (colon != std::string::npos && piece.find(':', colon + 1) == std::string::npos)
            out[piece.substr(0, colon)] = piece.substr(colon + 1);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

}  // namespace Kp

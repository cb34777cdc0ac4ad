/*
 * Passes the SDK core's device operations on to the Android host through the bridge. Operations
 * with a return value answer straight from the call; the void ones either tell the host something
 * or start work whose answer comes back later through the host-answer methods of CoreManager. The
 * class declares no data members, so waiting callbacks and fetched orders are kept in CoreManager.
 * An operation of CoreBase that is not overridden here keeps its default.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/host/Bridge.h"
#include "sdk/core/CoreBase.h"

namespace Kp {

// The SDK core on Android: each operation is one call to the host's bridge.
// The host method is the operation's name with its first letter in lower
// case, unless the operation says otherwise.
class CoreAndroid : public CoreBase {
public:
    // A string map as the host takes it; absent stays absent.
    static host::Value DicToMap(const StringMap* dictionary);
    // The naming rule: "OpenRank" is asked as "openRank".
    static std::string HostMethod(std::string_view operation);

    // Makes no call to the host; the body is as empty as the default in CoreBase.
    void init() override {}
    // The result comes later to CoreManager::CDKeyCallBack as three '#'-separated fields with the
    // code in the middle. GetCDKeyInfo is answered there too, and both use one callback slot, so
    // the later of two open requests holds it.
    void UseCDKey(const std::string& dhm) override;
    void GetCDKeyInfo(const std::string& dhm) override;
    bool CDKeyIsSupport() override;
    void OpenActivityPage() override;
    void OpenActivityNotice() override;
    void OpenRank() override;
    void OpenUserAgreement() override;
    void OpenPrivacyPolicy() override;
    void OpenUserAgreementByWeb() override;
    void OpenUserAgreementNoCompany() override;
    void OpenFeedback() override;
    // Both OpenFeedback forms are overridden together: overriding one alone would hide the other
    // from calls made on a CoreAndroid object.
    void OpenFeedback(const std::string& loginId, const std::string& title) override;
    void OpenMarketPlus(const std::string& url, const std::string& param) override;
    void SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins) override;
    void SetGameName(const std::string& gameName) override;
    std::string GetAppName() override;
    std::string GetChannel() override;
    std::string GetPrjid() override;
    std::string GetAppid() override;
    std::string GetLsn() override;
    std::string GetCLsn() override;
    std::string GetUuid() override;
    std::string GetImsi() override;
    std::string GetImei() override;
    std::string GetOaid() override;
    std::string GetAndroidId() override;
    std::string GetAppKey() override;
    // The default in CoreBase is -1 here, not 0, so 0 does not stand for an unanswered state.
    int GetNetState() override;
    std::string GetScreenSafeRect() override;
    // SpecialScreenCheck, GetAuditSwitch, isRedeemEnable and IsExistModule are the bool operations
    // that default to true in CoreBase; dropping one of these overrides would make it read true,
    // not false.
    bool SpecialScreenCheck() override;
    std::string GetPackageName() override;
    std::string GetVerName() override;
    bool GetAuditSwitch() override;
    std::string GetCustomSwitch(const std::string& key) override;
    bool GetIsHarmonyOs() override;
    void OpenUrl(const std::string& url) override;
    void OpenInnerUrl(const std::string& url) override;
    void OpenDialogWeb(const std::string& url, const std::string& title) override;
    void OpenActivityWeb(const std::string& url, const std::string& title) override;
    // fireDate is 64 bits wide, so values above 2147483647 must not be narrowed to int on the way
    // to the host. userinfo may be null.
    void NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                            const StringMap* userinfo) override;
    void CancleNotification(int id) override;
    bool Fastmark() override;
    void JumpComment() override;
    bool IsSupportJumpComment() override;
    void CloseAccount() override;
    void InitGameConfig(int version) override;
    std::string GetConfigValue(const std::string& key) override;
    // Answered with type 1 in CoreManager::GetIntegralDataCallBack. The order list kept there is
    // the one ReportIntegralAll reports afterwards.
    void GetIntegralData() override;
    // json is an array with one object per order, such as [{"orderId":"A1","status":"2"}].
    void ReportIntegral(const std::string& json) override;
    void OpenIntegralActivity() override;
    void wordFilterUpdate() override;
    std::string wordFilter(const std::string& sentence) override;
    void setSceneName(const std::string& sceneName) override;
    bool isRedeemEnable() override;
    // Answered with type 4, as is getOrderDataV3, so callbacks of both forms wait in one queue.
    void getOrderData(const std::string& outOrderId) override;
    void getProductData() override;
    void getLostOrderData() override;
    void updateOrderState(const std::string& orderList) override;
    void openNewIntegralActivity(const std::string& actJson) override;
    // Answered under the action "close": "close#0" counts as a failure, other text after the '#'
    // as success.
    void openQuestionH5(const std::string& winId) override;
    void getQuestionWinConfig() override;
    int getQuestionResState() override;
    void getVerForNet() override;
    void openSurveyH5(const std::string& winId) override;
    void getSurveyWinConfig() override;
    int getSurveyResState() override;
    void getSurveyVerForNet() override;
    std::string getBuyChannel() override;
    std::string getBuyUserId() override;
    void getOrderDataV3(const std::string& outOrderId) override;
    void getProductDataV3() override;
    void getLostOrderDataV3() override;
    void updateOrderStateV3(const std::string& orderList) override;
    void openNewIntegralActivityV3(const std::string& actJson) override;
    std::string getAssetsFileData(const std::string& fileName) override;
    // Returns JSON text at once; CoreManager::GetUpdateInfo parses it into an UpdateInfo.
    std::string getUpdateInfo() override;
    std::string getConfigCorgameValue(const std::string& key) override;
    void setNodeInfo(const std::string& info) override;
    std::string getOpenGLVersion() override;
    int openDeepLink(const std::string& openUrl) override;
    int openZfbDp() override;
    std::string getRvid() override;
    void setIsShowLog(bool flag) override;
    void ReportUserData(const std::string& openId, const std::string& json) override;
    void GetReportUserData(const std::string& openId) override;
    // The strings are ordered differently from CoreManager::gameSystemLogin, which takes the open
    // id first and passes it here as wxId, with pwd, email and userName empty. Swapped strings
    // still compile, so match them by name. itemList may be null.
    void gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName, int lv, int level,
                         int gold, int accountType, const StringMap* itemList, const std::string& wxId,
                         const std::string& wxName, const std::string& wxHead) override;
    // This form takes the item list as ready text and is the one that carries force.
    void gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName, int lv, int level,
                         int gold, int accountType, const std::string& itemList, const std::string& wxId,
                         const std::string& wxName, const std::string& wxHead, bool force) override;
    // The three gameSystemQuery forms are answered under "login", the same action as
    // gameSystemLogin.
    void gameSystemQuery(const std::string& loginId) override;
    // A literal nullptr for itemList selects this form, because it converts directly to a pointer,
    // while the string form would first need a std::string.
    void gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                         const std::string& userName, int lv, int level, int gold, int accountType, const StringMap* itemList,
                         const std::string& wxId, const std::string& wxName, const std::string& wxHead) override;
    void gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                         const std::string& userName, int lv, int level, int gold, int accountType,
                         const std::string& itemList, const std::string& wxId, const std::string& wxName,
                         const std::string& wxHead) override;
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const StringMap* itemList,
                          const std::string& goldLog, const std::string& toolLog) override;
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                          const std::string& goldLog, const std::string& toolLog) override;
    void gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                        const std::string& accountHead, const std::string& accountName, int accountType) override;
    void setGameSystemUrl(const std::string& url, const std::string& version) override;
    void gameSystemFlushAesKey() override;
    void gameSystemGetServerTime() override;
    bool IsExistModule(const std::string& moduleName) override;
    void ShowHostDebugDialog() override;
    void SetLoginId(const std::string& accountId) override;
    void GetMailConfig(const std::string& userId) override;
    void GetBlackConfig(const std::string& userId) override;
    void SetAuthForceClose(bool isForce) override;
    int GetAuthState() override;
    void AuthCertify(const std::string& name, const std::string& cardId) override;
    void GameHolidays() override;
    void PullLaunchAppList(const std::string& url) override;
    void OpenWebGLGame(const std::string& url) override;
    void ReportAbTestAction(const std::string& action) override;
    bool IdentityCardVerification(const std::string& cardId) override;
    // per can hold several permissions joined with '#', for example "A#B", as
    // CoreManager::RequestPermission builds it.
    void RequestPermission(const std::string& per) override;
    bool GrantedPermission(const std::string& per) override;
    std::string GetLaunchOption() override;
    void OpenClientCenter(const std::string& title, const std::string& loginId) override;
    void GetLocationInfo() override;
    void OpenQuestionnaire(const std::string& url) override;
    bool OpenNotificationSettings() override;
    void OpenDB() override;
    std::string GetCity() override;
    std::string GetIp() override;
    void GetLoginNoticeConfig() override;
    void GetGameNoticeConfig() override;
    // GetAccountLevel and GetAccountInfo are both answered through
    // CoreManager::AccountLevelCallBack, which tells the answers apart by braces in the text.
    void GetAccountLevel() override;
    void GetAccountInfo() override;
    std::string GetHostUrl(const std::string& host, const std::string& pro) override;
    void SetDebug(bool isDebug) override;
    void Log(const std::string& tag, const std::string& msg) override;
    // pushMsg and pushPolicy arrive as JSON already escaped for use inside a string literal, so
    // another round of escaping would change their content. pushId is a decimal number as text.
    void PushSubscribe(const std::string& pushId, const std::string& pushMsg, const std::string& pushPolicy) override;
    void PushCancel(const std::string& pushId) override;
    void OpenRealNameAuth() override;
    void TessuGetAbConfig(const std::string& key) override;
    void TessuSetInitCallback() override;
    void ShowBlackDialog() override;
    void ShowCdKeyDialog(const std::string& cdKey) override;
    void ShowTipDialog(const std::string& title, const std::string& tipContent) override;
    // GetLanguage and GetCountry are the text operations with a default that is not empty: "zh"
    // and "CN" in CoreBase.
    std::string GetLanguage() override;
    std::string GetCountry() override;
    // dstPath is also the key under which CoreManager keeps the callbacks, so the answer has to
    // carry the same text to be matched.
    void UpLoadFile(const std::string& dstPath, const std::string& srcFile) override;
    std::string GetRemoteUrl(const std::string& dstPath, const std::string& url) override;
};

}  // namespace Kp

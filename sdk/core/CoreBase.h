#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace Kp {

// The SDK core's platform interface: what the core manager asks of the
// device. Every operation has a default, used where a platform does not
// answer it (text "", false, 0; the exceptions are noted).
class CoreBase {
public:
    using StringMap = std::map<std::string, std::string>;
    virtual ~CoreBase() = default;

    virtual void init() {}
    virtual void UseCDKey(const std::string& /*dhm*/) {}
    virtual void GetCDKeyInfo(const std::string& /*dhm*/) {}
    virtual bool CDKeyIsSupport() { return false; }
    virtual void OpenActivityPage() {}
    virtual void OpenActivityNotice() {}
    virtual void OpenRank() {}
    virtual void OpenUserAgreement() {}
    virtual void OpenPrivacyPolicy() {}
    virtual void OpenUserAgreementByWeb() {}
    virtual void OpenUserAgreementNoCompany() {}
    virtual void OpenFeedback() {}
    virtual void OpenFeedback(const std::string& /*loginId*/, const std::string& /*title*/) {}
    virtual void OpenMarketPlus(const std::string& /*url*/, const std::string& /*param*/) {}
    virtual void SumbitRankData(const std::string& /*userId*/, int /*level*/, int /*score*/, int /*usedCoins*/, int /*leftCoins*/) {}
    virtual void SetGameName(const std::string& /*gameName*/) {}
    virtual std::string GetAppName() { return ""; }
    virtual std::string GetChannel() { return ""; }
    virtual std::string GetPrjid() { return ""; }
    virtual std::string GetAppid() { return ""; }
    virtual std::string GetLsn() { return ""; }
    virtual std::string GetCLsn() { return ""; }
    virtual std::string GetUuid() { return ""; }
    virtual std::string GetImsi() { return ""; }
    virtual std::string GetImei() { return ""; }
    virtual std::string GetOaid() { return ""; }
    virtual std::string GetAndroidId() { return ""; }
    virtual std::string GetAppKey() { return ""; }
    virtual int GetNetState() { return -1; }
    virtual std::string GetScreenSafeRect() { return ""; }
    virtual bool SpecialScreenCheck() { return true; }
    virtual std::string GetPackageName() { return ""; }
    virtual std::string GetVerName() { return ""; }
    virtual bool GetAuditSwitch() { return true; }
    virtual std::string GetCustomSwitch(const std::string& /*key*/) { return ""; }
    virtual bool GetIsHarmonyOs() { return false; }
    virtual void OpenUrl(const std::string& /*url*/) {}
    virtual void OpenInnerUrl(const std::string& /*url*/) {}
    virtual void OpenDialogWeb(const std::string& /*url*/, const std::string& /*title*/) {}
    virtual void OpenActivityWeb(const std::string& /*url*/, const std::string& /*title*/) {}
    // userinfo is nullable: no map is sent then.
    virtual void NotifyNotification(int /*id*/, const std::string& /*body*/, int64_t /*fireDate*/, int /*unitInterval*/,
                                    const StringMap* /*userinfo*/) {}
    virtual void CancleNotification(int /*id*/) {}
    virtual void CancleNotificationAll() {}
    virtual bool Fastmark() { return false; }
    virtual void JumpComment() {}
    virtual bool IsSupportJumpComment() { return false; }
    virtual void CloseAccount() {}
    virtual void InitGameConfig(int /*version*/) {}
    virtual std::string GetConfigValue(const std::string& /*key*/) { return ""; }
    virtual void GetIntegralData() {}
    virtual void ReportIntegral(const std::string& /*json*/) {}
    virtual void OpenIntegralActivity() {}
    virtual void wordFilterUpdate() {}
    virtual std::string wordFilter(const std::string& /*sentence*/) { return ""; }
    virtual void setSceneName(const std::string& /*sceneName*/) {}
    virtual bool isRedeemEnable() { return true; }
    virtual void getOrderData(const std::string& /*outOrderId*/) {}
    virtual void getProductData() {}
    virtual void getLostOrderData() {}
    virtual void updateOrderState(const std::string& /*orderList*/) {}
    virtual void openNewIntegralActivity(const std::string& /*actJson*/) {}
    virtual void openQuestionH5(const std::string& /*winId*/) {}
    virtual void getQuestionWinConfig() {}
    virtual int getQuestionResState() { return 0; }
    virtual void getVerForNet() {}
    virtual void openSurveyH5(const std::string& /*winId*/) {}
    virtual void getSurveyWinConfig() {}
    virtual int getSurveyResState() { return 0; }
    virtual void getSurveyVerForNet() {}
    virtual std::string getBuyChannel() { return ""; }
    virtual std::string getBuyUserId() { return ""; }
    virtual void getOrderDataV3(const std::string& /*outOrderId*/) {}
    virtual void getProductDataV3() {}
    virtual void getLostOrderDataV3() {}
    virtual void updateOrderStateV3(const std::string& /*orderList*/) {}
    virtual void openNewIntegralActivityV3(const std::string& /*actJson*/) {}
    virtual std::string getAssetsFileData(const std::string& /*fileName*/) { return ""; }
    virtual std::string getUpdateInfo() { return ""; }
    virtual std::string getConfigCorgameValue(const std::string& /*key*/) { return ""; }
    virtual void setNodeInfo(const std::string& /*info*/) {}
    virtual std::string getOpenGLVersion() { return ""; }
    virtual int openDeepLink(const std::string& /*openUrl*/) { return 0; }
    virtual int openZfbDp() { return 0; }
    virtual std::string getRvid() { return ""; }
    virtual void setIsShowLog(bool /*flag*/) {}
    virtual void ReportUserData(const std::string& /*openId*/, const std::string& /*json*/) {}
    virtual void GetReportUserData(const std::string& /*openId*/) {}
    // itemList is nullable in the map forms.
    virtual void gameSystemLogin(const std::string& /*pwd*/, const std::string& /*email*/, const std::string& /*userName*/,
                                 int /*lv*/, int /*level*/, int /*gold*/, int /*accountType*/, const StringMap* /*itemList*/,
                                 const std::string& /*wxId*/, const std::string& /*wxName*/, const std::string& /*wxHead*/) {}
    virtual void gameSystemLogin(const std::string& /*pwd*/, const std::string& /*email*/, const std::string& /*userName*/,
                                 int /*lv*/, int /*level*/, int /*gold*/, int /*accountType*/, const std::string& /*itemList*/,
                                 const std::string& /*wxId*/, const std::string& /*wxName*/, const std::string& /*wxHead*/,
                                 bool /*force*/) {}
    virtual void gameSystemExchangeData(const std::string& /*newLoginId*/, int /*oldLv*/, int /*oldLevel*/, int /*oldGold*/,
                                        const std::string& /*oldItemList*/, const std::string& /*newOpenId*/,
                                        const std::string& /*newWxName*/, const std::string& /*newWxHead*/) {}
    virtual void gameSystemQuery(const std::string& /*loginId*/) {}
    virtual void gameSystemQuery(const std::string& /*loginId*/, const std::string& /*pwd*/, const std::string& /*email*/,
                                 const std::string& /*userName*/, int /*lv*/, int /*level*/, int /*gold*/, int /*accountType*/,
                                 const StringMap* /*itemList*/, const std::string& /*wxId*/, const std::string& /*wxName*/,
                                 const std::string& /*wxHead*/) {}
    virtual void gameSystemQuery(const std::string& /*loginId*/, const std::string& /*pwd*/, const std::string& /*email*/,
                                 const std::string& /*userName*/, int /*lv*/, int /*level*/, int /*gold*/, int /*accountType*/,
                                 const std::string& /*itemList*/, const std::string& /*wxId*/, const std::string& /*wxName*/,
                                 const std::string& /*wxHead*/) {}
    virtual void gameSystemReport(const std::string& /*loginId*/, int /*lv*/, int /*level*/, int /*gold*/,
                                  const StringMap* /*itemList*/, const std::string& /*goldLog*/, const std::string& /*toolLog*/) {}
    virtual void gameSystemReport(const std::string& /*loginId*/, int /*lv*/, int /*level*/, int /*gold*/,
                                  const std::string& /*itemList*/, const std::string& /*goldLog*/, const std::string& /*toolLog*/) {}
    virtual void gameSystemBind(const std::string& /*loginId*/, const std::string& /*accountId*/, const std::string& /*verifyCode*/,
                                const std::string& /*accountHead*/, const std::string& /*accountName*/, int /*accountType*/) {}
    virtual void setGameSystemUrl(const std::string& /*url*/, const std::string& /*version*/) {}
    virtual void gameSystemInviteShare(const std::string& /*loginId*/) {}
    virtual void gameSystemInviteAward(const std::string& /*loginId*/, const std::string& /*posId*/) {}
    virtual void gameSystemGiftPanel(const std::string& /*loginId*/) {}
    virtual void gameSystemGiftShare(const std::string& /*loginId*/) {}
    virtual void gameSystemGiftEnter(const std::string& /*loginId*/) {}
    virtual void gameSystemGiftAward(const std::string& /*loginId*/, const std::string& /*awardType*/, const std::string& /*giftId*/,
                                     const std::string& /*shareGiftInfo*/) {}
    virtual void gameSystemShareAppMessage(const std::string& /*shareInfo*/) {}
    virtual void gameSystemUpdateWxInfo(const std::string& /*loginId*/, const std::string& /*wxName*/, const std::string& /*wxHead*/) {}
    virtual void gameSystemGetRankConfig(const std::string& /*loginId*/) {}
    virtual void gameSystemUpdateRankScore(const std::string& /*loginId*/, const std::string& /*rankId*/, int /*score*/) {}
    virtual void gameSystemGetRankList(const std::string& /*loginId*/, const std::string& /*rankId*/, int /*pageNum*/) {}
    virtual void gameSystemLockLogin(const std::string& /*loginId*/) {}
    virtual void gameSystemFlushAesKey() {}
    virtual void gameSystemGetServerTime() {}
    virtual void closeAutoAlertUserAuth() {}
    virtual void realNameAuthStart() {}
    virtual bool IsExistModule(const std::string& /*moduleName*/) { return true; }
    virtual void ShowHostDebugDialog() {}
    virtual void SetLoginId(const std::string& /*accountId*/) {}
    virtual void GetServerTime() {}
    virtual void GetMailConfig(const std::string& /*userId*/) {}
    virtual void GetBlackConfig(const std::string& /*userId*/) {}
    virtual void SetAuthForceClose(bool /*isForce*/) {}
    virtual int GetAuthState() { return 0; }
    virtual void AuthCertify(const std::string& /*name*/, const std::string& /*cardId*/) {}
    virtual void GameHolidays() {}
    virtual void SetServeTimeUrl(const std::string& /*url*/) {}
    virtual void PullLaunchAppList(const std::string& /*url*/) {}
    virtual void OpenWebGLGame(const std::string& /*url*/) {}
    virtual void ReportAbTestAction(const std::string& /*action*/) {}
    virtual bool IdentityCardVerification(const std::string& /*cardId*/) { return false; }
    virtual void RequestPermission(const std::string& /*per*/) {}
    virtual bool GrantedPermission(const std::string& /*per*/) { return false; }
    virtual std::string GetLaunchOption() { return ""; }
    virtual void OpenClientCenter(const std::string& /*title*/, const std::string& /*loginId*/) {}
    virtual void InitMockConfig(const std::string& /*appId*/, const std::string& /*prjId*/, const std::string& /*appKey*/) {}
    virtual void GetLocationInfo() {}
    virtual void OpenQuestionnaire(const std::string& /*url*/) {}
    virtual bool OpenNotificationSettings() { return false; }
    virtual void OpenDB() {}
    virtual std::string GetCity() { return ""; }
    virtual std::string GetIp() { return ""; }
    virtual void GetLoginNoticeConfig() {}
    virtual void GetGameNoticeConfig() {}
    virtual void GetAccountLevel() {}
    virtual void GetAccountInfo() {}
    virtual std::string GetHostUrl(const std::string& /*host*/, const std::string& /*pro*/) { return ""; }
    virtual void SetDebug(bool /*isDebug*/) {}
    virtual void Log(const std::string& /*tag*/, const std::string& /*msg*/) {}
    virtual void PushSubscribe(const std::string& /*pushId*/, const std::string& /*pushMsg*/, const std::string& /*pushPolicy*/) {}
    virtual void PushCancel(const std::string& /*pushId*/) {}
    virtual void OpenRealNameAuth() {}
    virtual void TessuGetAbConfig(const std::string& /*key*/) {}
    virtual void TessuSetInitCallback() {}
    virtual void TessuSetLoginCallback() {}
    virtual void ShowBlackDialog() {}
    virtual void ShowCdKeyDialog(const std::string& /*cdKey*/) {}
    virtual void ShowTipDialog(const std::string& /*title*/, const std::string& /*tipContent*/) {}
    virtual std::string GetLanguage() { return "zh"; }
    virtual std::string GetCountry() { return "CN"; }
    virtual void UpLoadFile(const std::string& /*dstPath*/, const std::string& /*srcFile*/) {}
    virtual std::string GetRemoteUrl(const std::string& /*dstPath*/, const std::string& /*url*/) { return ""; }
};

}  // namespace Kp

#pragma once
#include <functional>
#include <map>
#include <string>

#include <deque>

#include "sdk/core/CoreBase.h"
#include "sdk/core/CoreCallbackTypes.h"
#include "sdk/extend/MonoSingleton.h"

namespace engine {
class Canvas;
}

namespace Kp {

// The SDK core: identifiers, the remote game configuration and its
// switches, the host's GameConfig.xml, the SDK's pages, its log and the
// one-second heartbeat of the SDK timer. The host answers on the object
// "CoreManager".
class CoreManager : public Extend::MonoSingleton<CoreManager, CoreBase>, public Extend::SingletonInterface<CoreManager> {
public:
    static constexpr const char* kObjectName = "CoreManager";
    using GameConfigCallback = Kp::GameConfigCallback;
    template <class F>
    using Queues = std::map<std::string, std::deque<F>>;

    std::optional<Order> order;
    std::string Tag = "CoreManager";
    float timer = 1;
    GameConfigCallback getGameConfigCallFun;
    IntegralReportCallback getIntegralReportCallFun;
    MobliePointsCallback getMobliePointsCallFun;
    IntegralCallback getIntegralCallFun;
    Queues<IntegralV2Callback> dicFunc;
    IntegralOutOrderIdCallback integralOutOrderIdCallFun;
    Queues<QuestionCallback> dicQuestionFunc;
    std::function<void(CDKeyState, const std::string&, const std::string&)> cdKeyCallFun;
    Queues<SurveyCallback> dicSurveyFunc;
    ApkUpdateCallback apkUpdateCallback;
    Queues<ReportUserDataCallback> reportUserDataCallback;
    std::function<void(const std::string&)> dataCallFun;
    std::function<void(int, const std::string&, int)> authCertifyCallBack;
    OpenWebGLGameCallback openWebGLGameCallback;
    std::function<void(bool, const Permission&)> requestPermissionCallBack;
    std::function<void(bool)> _surveyCallback;
    std::function<void(bool, const std::string&)> _accountLevelCallBack;
    std::function<void(bool, const nlohmann::json*)> _accountInfoCallBack;
    std::map<std::string, std::function<void(int, const std::string&)>> _pushCallBack;
    std::function<void(const std::string&)> _tessuCallback;
    TessuInitCallBackInterface _initCallback;
    std::map<std::string, std::vector<UpLoadFileCallback>> _upLoadFileCallback;
    BoxCallBack _boxCallBack;

    void init() override;
    void Update() override;
    void OnHostMessage(const std::string& method, const std::string& payload) override;

    void Log(const std::string& tag, const std::string& msg);

    // Remote game configuration.
    void InitGameConfig(GameConfigCallback callFun);
    void InitGameConfig(int version, GameConfigCallback callFun);
    void SetOnNewConfigFectched(GameConfigCallback callFun);
    void GetGameConfigCallBack(const std::string& result);
    std::string GetGameConfigValue(const std::string& key);
    std::string GetConfigValue(const std::string& key);
    std::string GetCustomSwitch(const std::string& key);
    std::string GetRedPacketSwitch();
    bool GetAuditSwitch();
    std::string getConfigCorgameValue(const std::string& key);
    std::string getAssetsFileData(const std::string& fileName);
    std::string getGameConfigXmlByKey(const std::string& key);
    bool IsOverSea();

    // Identifiers and device.
    std::string GetAppName();
    std::string GetChannel();
    std::string GetPrjid();
    std::string GetAppid();
    std::string GetLsn();
    std::string GetCLsn();
    std::string GetUuid();
    std::string GetImsi();
    std::string GetImei();
    std::string GetOaid();
    std::string GetAndroidId();
    std::string GetAppKey();
    std::string GetPackageName();
    std::string GetVerName();
    std::string GetBuyChannel();
    std::string GetBuyUserId();
    std::string GetRvid();
    std::string getOpenGLVersion();
    std::string GetCity();
    std::string GetIp();
    std::string GetLanguage();
    std::string GetCountry();
    std::string GetHostUrl(const std::string& host, const std::string& pro);
    std::string GetRemoteUrl(const std::string& dstPath, const std::string& url);
    int GetNetState();
    bool GetIsHarmonyOs();
    bool SpecialScreenCheck();
    bool IsExistModule(const std::string& moduleName);
    bool isRedeemEnable();

    // Pages and dialogs.
    void OpenPrivacyPolicy();
    void OpenUserAgreement();
    void OpenUserAgreementByWeb();
    void OpenUserAgreementNoCompany();
    void OpenFeedback();
    void OpenFeedback(const std::string& loginId, const std::string& title);
    void OpenActivityPage();
    void OpenActivityNotice();
    void OpenRank();
    void OpenUrl(const std::string& url);
    void OpenInnerUrl(const std::string& url);
    void OpenDialogWeb(const std::string& url, const std::string& title);
    void OpenActivityWeb(const std::string& url, const std::string& title);
    void OpenMarketPlus(const std::string& url, const std::string& param);
    void OpenClientCenter(const std::string& title, const std::string& loginId);
    bool OpenNotificationSettings();
    void OpenDB();
    void OpenRealNameAuth();
    void ShowBlackDialog();
    void ShowCdKeyDialog(const std::string& cdKey);
    void ShowTipDialog(const std::string& title, const std::string& tipContent);
    void ShowHostDebugDialog();
    void JumpComment();
    bool Fastmark();
    bool IsSupportJumpComment();

    // Other services of the host.
    void SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins);
    void SetGameName(const std::string& gameName);
    // userinfo is nullable.
    void NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                            const CoreBase::StringMap* userinfo);
    void CancleNotification(int id);
    void CancleNotificationAll();
    void CloseAccount();
    void ReportIntegral(const std::string& json);
    void InitMockConfig(const std::string& appId, const std::string& prjId, const std::string& appKey);
    void wordFilterUpdate();
    std::string wordFilter(const std::string& sentence);
    void openNewIntegralActivity(const std::string& actJson);
    void openNewIntegralActivityV3(const std::string& actJson);
    // SurveyResState values.
    int getQuestionResState();
    int getSurveyResState();
    void setIsShowLog(bool flag);
    void setGameSystemUrl(const std::string& url, const std::string& version);
    void CloseAutoAlertUserAuth();
    void RealNameAuthStart();
    void SetLoginId(const std::string& loginId);
    void SetAuthForceClose(bool isForce);
    int GetAuthSwith();
    bool IdentityCardVerification(const std::string& cardId);
    bool GrantedPermission(const std::string& per);
    void GameHolidays();
    void SetServeTimeUrl(const std::string& url);
    void PullLaunchAppList(const std::string& url);
    void ReportAbTestAction(const std::string& action);
    void SetDebug(bool isDebug);
    bool openDeepLink(const std::string& openUrl);
    bool openZfbDp();

    // Screen geometry of a UI rectangle. Nullable: null when the rectangle
    // is under no canvas.
    static engine::Canvas* FindRootCanvas(const engine::Node* rect);
    // Size of `rect` and of its root canvas, and the position of its pivot
    // from the canvas's top-left corner (y downwards), in canvas units.
    // False, with the outputs untouched, when it is under no canvas.
    bool ConvertNativeParam(const engine::Node* rect, float& x, float& y, float& width, float& height, float& winWidth,
                            float& winHeight);
    // Whether the rectangle lies wholly inside the host's safe area.
    bool SafeAreaCheck(const engine::Node* trans);

    // The launch options as a flat map; pieces without ':' are skipped.
    std::map<std::string, std::string> GetLaunchOption();
    SafeArea GetScreenSafeRect();

    // Requests answered later by the host (the callbacks below).
    void GetIntegralData(MobliePointsCallback callFun);
    void OpenIntegralActivity(IntegralCallback callFun);
    void ReportIntegralAll(IntegralReportCallback callFun);
    void SetIntegralReportCallback(IntegralReportCallback callFun) { getIntegralReportCallFun = std::move(callFun); }
    void SetMobliePointsCallback(MobliePointsCallback callFun) { getMobliePointsCallFun = std::move(callFun); }
    void SetIntegralCallback(IntegralCallback callFun) { getIntegralCallFun = std::move(callFun); }
    void SetIntegralOutOrderIdCallback(IntegralOutOrderIdCallback callFun) { integralOutOrderIdCallFun = std::move(callFun); }
    void getProductData(IntegralV2Callback callFun);
    void getProductDataV3(IntegralV2Callback callFun);
    void getOrderData(const std::string& outOrderId, IntegralV2Callback callFun);
    void getOrderDataV3(const std::string& outOrderId, IntegralV2Callback callFun);
    void getLostOrderData(IntegralV2Callback callFun);
    void getLostOrderDataV3(IntegralV2Callback callFun);
    void updateOrderState(const std::string& orderList, IntegralV2Callback callFun);
    void updateOrderStateV3(const std::string& orderList, IntegralV2Callback callFun);
    void SetIntegralV2Callback(const std::string& action, IntegralV2Callback callFun);
    void openQuestionH5(const std::string& winId, QuestionCallback func);
    void getQuestionWinConfig(QuestionCallback func);
    void getVerForNet(QuestionCallback func);
    void openSurveyH5(const std::string& winId, SurveyCallback func);
    void getSurveyWinConfig(SurveyCallback func);
    void getSurveyVerForNet(SurveyCallback func);
    void SetQuestionCallBack(const std::string& action, QuestionCallback callFun);
    void SetSurveyCallBack(const std::string& action, SurveyCallback callFun);
    void UseCDKey(const std::string& dhm, std::function<void(CDKeyState, const std::string&, const std::string&)> callFun);
    void GetCDKeyInfo(const std::string& dhm, std::function<void(CDKeyState, const std::string&, const std::string&)> callFun);
    void SetApkUpdateInfoCallBack(ApkUpdateCallback callFun) { apkUpdateCallback = std::move(callFun); }
    UpdateInfo GetUpdateInfo();
    void ReportUserData(const std::string& userId, const std::string& json, ReportUserDataCallback callFun);
    void GetReportUserData(const std::string& userId, ReportUserDataCallback callFun);
    using StringMap = CoreBase::StringMap;
    // Game-system accounts: every answer comes back through
    // ReportUserDataCallBack under the request's action word.
    void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead, int accountType,
                         int lv, int level, int gold, const StringMap* itemList, ReportUserDataCallback callFun);
    void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead, int accountType,
                         int lv, int level, int gold, const std::string& itemList, bool force,
                         ReportUserDataCallback callFun);
    void gameSystemExchangeData(const std::string& newLoginId, int oldLv, int oldLevel, int oldGold,
                                const std::string& oldItemList, const std::string& newOpenId, const std::string& newWxName,
                                const std::string& newWxHead, ReportUserDataCallback callFun);
    void gameSystemQuery(const std::string& loginId, ReportUserDataCallback callFun);
    void gameSystemQuery(const std::string& loginId, int accountType, const std::string& itemList,
                         ReportUserDataCallback callFun);
    void gameSystemQuery(const std::string& loginId, const StringMap* itemList, ReportUserDataCallback callFun);
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const StringMap* itemList,
                          const std::string& goldLog, const std::string& toolLog, ReportUserDataCallback callFun);
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                          const std::string& goldLog, const std::string& toolLog, ReportUserDataCallback callFun);
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                          ReportUserDataCallback callFun);
    void gameSystemInviteShare(const std::string& loginId, ReportUserDataCallback callFun);
    void gameSystemInviteAward(const std::string& loginId, const std::string& posId, ReportUserDataCallback callFun);
    void gameSystemGiftPanel(const std::string& loginId, ReportUserDataCallback callFun);
    void gameSystemGiftShare(const std::string& loginId, ReportUserDataCallback callFun);
    void gameSystemGiftEnter(const std::string& loginId, ReportUserDataCallback callFun);
    void gameSystemGiftAward(const std::string& loginId, const std::string& awardType, const std::string& giftId,
                             const std::string& shareGiftInfo, ReportUserDataCallback callFun);
    void gameSystemUpdateWxInfo(const std::string& loginId, const std::string& wxName, const std::string& wxHead,
                                ReportUserDataCallback callFun);
    void gameSystemGetRankConfig(const std::string& loginId, ReportUserDataCallback callFun);
    void gameSystemUpdateRankScore(const std::string& loginId, const std::string& rankId, int score,
                                   ReportUserDataCallback callFun);
    void gameSystemGetRankList(const std::string& loginId, const std::string& rankId, int pageNum,
                               ReportUserDataCallback callFun);
    void gameSystemLockLogin(const std::string& loginId, ReportUserDataCallback callFun);
    void gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                        const std::string& accountHead, const std::string& accountName, int accountType,
                        ReportUserDataCallback callFun);
    void gameSystemGetServerTime(ReportUserDataCallback callFun);
    void gameSystemFlushAesKey(ReportUserDataCallback callFun);
    void GetMailConfig(const std::string& userId, ReportUserDataCallback callFun);
    void GetBlackConfig(const std::string& userId, ReportUserDataCallback callFun);
    void GetLoginNoticeConfig(ReportUserDataCallback callFun);
    void GetGameNoticeConfig(ReportUserDataCallback callFun);
    void SetReportUserDataCallback(const std::string& action, ReportUserDataCallback callFun);
    void GetServerTime(std::function<void(const std::string&)> func);
    void AuthCertify(const std::string& name, const std::string& cardId, std::function<void(int, const std::string&, int)> func);
    void OpenWebGLGame(const std::string& url, OpenWebGLGameCallback callback);
    void RequestPermission(const std::vector<std::string>& per, std::function<void(bool, const Permission&)> func);
    void OpenQuestionnaire(const std::string& url, std::function<void(bool)> callBack);
    void GetAccountLevel(std::function<void(bool, const std::string&)> callFun);
    void GetAccountInfo(std::function<void(bool, const nlohmann::json*)> callFun);
    // False when a request of the same kind still waits (nothing is sent).
    bool PushSubscribe(int pushId, const PushBody& pushBody, const PushPolicy& pushPolicy, std::function<void(int, const std::string&)> callBack);
    bool PushCancel(int pushId, std::function<void(int, const std::string&)> callBack);
    void TessuGetAbConfig(const std::string& key, std::function<void(const std::string&)> callback);
    void TessuSetInitCallback(TessuInitCallBackInterface callback);
    void UpLoadFile(const std::string& dstPath, const std::string& srcFile, UpLoadFileCallback callFun);
    void SetBoxCallBack(BoxCallBack callback) { _boxCallBack = std::move(callback); }

    // Host answers on the object "CoreManager".
    void GetIntegralDataCallBack(const std::string& result);
    void IntegralOutOrderIdCallBack(const std::string& outOrderId);
    void GetQuestionDataCallBack(const std::string& info);
    void GetSurveyDataCallBack(const std::string& info);
    void CDKeyCallBack(const std::string& param);
    void ApkUpdateCallBack(const std::string& info);
    void ReportUserDataCallBack(const std::string& info);
    void DataCallBack(const std::string& info);
    void AuthCertifyCallBack(const std::string& info);
    void OnOpenWebGLGameCallBack(const std::string& info);
    void RequestPermissionsCallBack(const std::string& param);
    void QuestionnaireCallBack(const std::string& info);
    void AccountLevelCallBack(const std::string& lev);
    void PushCallBack(const std::string& info);
    void AbConfigCallBack(const std::string& abResult);
    void TessuInitCallBack(const std::string& ret);
    void UploadFileCallBack(const std::string& info);
    void BoxRewardCallBack(const std::string& info);
    void GetSceneNameCallBack();

private:
    void Answer(Queues<QuestionCallback>& queues, const char* name, const std::string& info);
};

}  // namespace Kp

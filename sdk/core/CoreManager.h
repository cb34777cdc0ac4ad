#pragma once
#include <functional>
#include <map>
#include <string>

#include "sdk/core/CoreBase.h"
#include "sdk/extend/MonoSingleton.h"

namespace Kp {

// The SDK core: identifiers, the remote game configuration and its
// switches, the host's GameConfig.xml, the SDK's pages, its log and the
// one-second heartbeat of the SDK timer. The host answers on the object
// "CoreManager".
class CoreManager : public Extend::MonoSingleton<CoreManager, CoreBase>, public Extend::SingletonInterface<CoreManager> {
public:
    static constexpr const char* kObjectName = "CoreManager";
    using GameConfigCallback = std::function<void(bool result)>;

    std::string Tag = "CoreManager";
    float timer = 1;
    GameConfigCallback getGameConfigCallFun;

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

    // The launch options as a flat map; pieces without ':' are skipped.
    std::map<std::string, std::string> GetLaunchOption();
};

}  // namespace Kp

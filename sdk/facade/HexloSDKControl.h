#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "sdk/ad/ADManager.h"
#include "sdk/facade/AdType.h"

class MsgAd;

// The game's one door to the publisher SDK: rewarded, interstitial, banner
// and native advertisements, statistics, the SDK's pages, the two server
// values "cp" and "shms", the play-time counter and the back-key exit
// dialog. One instance for the whole run, made from the template
// "HexloSDKControl" on first use. Main thread only.
class HexloSDKControl : public engine::Component {
public:
    using Action = std::function<void()>;
    using ADCallback = Kp::ADManager::ADCallback;
    using AdStartCallback = Kp::ADManager::AdStartCallback;
    using StringMap = std::map<std::string, std::string>;

    bool isTestAd = false;
    int CPTime = 60;
    std::string Shms = "0";
    std::vector<std::string> MsgAds;  // paths of the MsgAd slots, by MsgShowType
    std::string rewardAds = "rewardAds";
    std::string insterAds = "insterAds";
    std::string msgAds = "load_msg";
    std::string bannerAds = "banner";
    std::string ExitWindow = "ExitPanel";
    std::string ExitCanvasName = "CanvasRoot/CanvasAD";
    bool isShowExit = false;
    engine::Ref<engine::Node> ShowGameAdRT;
    Action rewardAdCallback;
    // Nullable: the game's interstitial cool-down in seconds (its
    // GameData.GetInsertCD); unset, the timed interstitial waits for none.
    static inline std::function<int()> InsertCoolDown;

    static HexloSDKControl& Instance();
    // Nullable: null until the facade exists.
    static HexloSDKControl* Existing();

    void Fields(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    // Rewarded: `callBack` runs once the player earned the reward.
    void ShowRewardAd(Action callBack, AdType type);
    void ShowRewardAd(AdType type, ADCallback callBackFun, AdStartCallback adStartFun);
    bool IsAdReady(AdType type);
    void ShowInsterAd(AdType type, ADCallback callBackFun = {}, AdStartCallback adStartFun = {});
    // Opens one second later whatever `time` says (every caller passes 1).
    void ShowDelayInsterAd(AdType type, float time, ADCallback callBackFun = {}, AdStartCallback adStartFun = {});
    void ShowBanner();
    void CloseBanner();
    void ShowYsAd(MsgShowType type);
    void CloseYsAd();
    void ShowMsgAD(MsgShowType type, ADCallback callBackFun1, ADCallback callBackFun2);
    void CloseMSGAD();
    std::optional<std::string> GetNativeData(const std::string& adName);
    void ShowGameAd(engine::Node* rt, const std::string& adsId);
    void CloseGameAd(const std::string& adsId);
    static std::string GetADStr(AdType type) { return AdTypeName(type); }

    // Statistics.
    void TJCustomEvent(const std::string& eventId);
    void TJCustomEvent(const std::string& eventId, const std::string& label);
    void TJCustomEvent(const std::string& eventId, const StringMap& attributes);
    void TJSendTrackingEvent(const std::string& eventId, const std::string& jsonData);
    void TJSendTrackingEvent(const std::string& eventId);
    void StartLevel(const std::string& level);
    void FinishLevel(const std::string& level, const std::string& score);
    void FailLevel(const std::string& level, const std::string& score);
    void StartPlayTime();
    int GetPlayTime(bool isClean);

    // Pages and server values.
    void OpenPrivacyPolicy();
    void OpenUserAgreement();
    void OpenFeedback();
    std::string GetFeedbackEmail();
    void GetServerConfig();
    void OpenMoreGame(engine::Node* transform);
    void MiniGameInit() {}
    bool IsShowShare() { return false; }
    bool IsShowAddIcon() { return false; }
    bool IsShowRecord() { return false; }

    // A rewarded request waits for its answer.
    bool rewardPending() const { return pendingReward_ != 0; }

private:
    // Nullable: the slot of `type`, null when the template has none.
    MsgAd* Slot(MsgShowType type) const;
    bool InterstitialsRemoved() const;
    void OpenRewarded(AdType type);
    void OnRewardResult(uint64_t request, Kp::ADResult result);
    void DropPendingReward();
    engine::Routine RewardTimeout(uint64_t request);
    void OnConfig(bool result);
    void CheckMiniVideoTouch();
    void CheckBackKey();
    void ShowTimedInterstitial();
    // `callBackFun` with a note of when the advertisement ended.
    ADCallback NotingEnd(ADCallback callBackFun);

    // Seconds after the focus returns before an unanswered request is dropped.
    static constexpr float kRewardAnswerGrace = 1.f;
    uint64_t pendingReward_ = 0;  // the request waiting for its answer; 0 none
    std::string pendingPlacement_;
    uint64_t nextRequest_ = 0;
    double lastAdEnded_ = -1;  // real seconds since start-up; below 0: none yet
};

/*
 * Passes the game's advertisement, statistics, page and configuration calls on to the SDK
 * managers, looking each manager up at the moment of the call. A rewarded request gets a number
 * and stays pending until its answer arrives or a timeout after the return of focus drops it.
 * Update drives the timed interstitial, the play-time counter, the mini-video touch and the back
 * key. The end time of interstitials and rewarded videos is noted, so that the timed one can keep
 * its distance.
 */
#include "sdk/facade/HexloSDKControl.h"

#include "framework/panels/ToastType.h"
#include "framework/save/TZ_GameData.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Timer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "sdk/core/CoreCallbackTypes.h"
#include "sdk/core/CoreManager.h"
#include "sdk/extend/Sound.h"
#include "sdk/facade/HexloData.h"
#include "sdk/facade/MsgAd.h"
#include "sdk/pay/PayManager.h"
#include "sdk/tj/TjManager.h"

QUEN_REGISTER_COMPONENT(HexloSDKControl, "HexloSDKControl");

namespace {

constexpr const char* kLoadingToast = "广告加载中...";
constexpr int kBackKey = 27;  // escape, the desktop's back key

// Ties the control in charge to one run of the engine, told apart by the runtime's serial number.
struct Instance {
    uint64_t run = 0;
    engine::Ref<HexloSDKControl> control;
};
Instance& Ins() {
    static Instance ins;
    const uint64_t run = engine::Runtime::Current().serial();
    // A new serial means a new run in the same process. The old control is forgotten and the flags
    // are reset before the caller can see either.
    if (ins.run != run) {
        ins = Instance{run, nullptr};
        HexloData::Reset();
    }
    return ins;
}

// Nullable: the SDK managers are gone for the rest of the run once their
// objects were destroyed (at quit screens still close their ads), and every
// call of the facade is then a no-op.
Kp::ADManager* Ads() { return Kp::ADManager::Instance(); }
Kp::CoreManager* Core() { return Kp::CoreManager::Instance(); }
Kp::TjManager* Tj() { return Kp::TjManager::Instance(); }

void Toast(const std::string& text) { GardenTools::Instance().ShowToastTip(TZ::ToastType::Text, text); }

}  // namespace

HexloSDKControl& HexloSDKControl::Instance() {
    Ins();
    if (auto* existing = Existing()) return *existing;
    engine::Node* node = engine::InstantiatePath("HexloSDKControl", nullptr);
    if (!node) {
        engine::LogError("HexloSDKControl template missing; the facade runs without native slots");
        node = engine::Node::Create("HexloSDKControl");
    }
    engine::Runtime::Current().DontDestroyOnLoad(node);
    auto* control = node->GetComponent<HexloSDKControl>();
    if (!control) control = node->AddComponent<HexloSDKControl>();
    // Recorded here as well as in Awake, so the next call finds this control even if its Awake has
    // not run yet.
    Ins().control = control;
    return *control;
}

HexloSDKControl* HexloSDKControl::Existing() { return Ins().control.get(); }

void HexloSDKControl::Fields(engine::Fields& f) {
    f("isTestAd", isTestAd);
    f("MsgAds", MsgAds);
    f("ExitWindow", ExitWindow);
    f("ExitCanvasName", ExitCanvasName);
}

void HexloSDKControl::Awake() {
    // A second facade made by a scene leaves the first in charge.
    if (!Ins().control) Ins().control = this;
    if (isTestAd)
        engine::LogWarning("HexloSDKControl: TEST ADS ON - no advertisement is shown and every reward is granted at once");
}

void HexloSDKControl::Start() {
    // A second facade sends no loading event and does not ask for the configuration again.
    if (Existing() != this) return;
    TJCustomEvent("app_loading_show");
    GetServerConfig();
}

void HexloSDKControl::OnDestroy() {
    // A second facade that goes away must leave the first one registered.
    if (Ins().control.SameTarget(this)) Ins().control = nullptr;
}

void HexloSDKControl::Update() {
    // The counters in HexloData are shared, so a second facade running this would add each frame's
    // time twice.
    if (Existing() != this) return;
    const float dt = engine::Runtime::Current().time().deltaTime;
    HexloData::PlayGameTime += dt;
    // A "cp" of 0 or less switches the timed interstitial off.
    if (CPTime > 0 && HexloData::PlayGameTime > static_cast<float>(CPTime)) {
        ShowTimedInterstitial();
        // Reset even when the turn was skipped, so a skipped interstitial waits a full period:
        // with CPTime 60, a skip at 60 seconds means the next try comes at about 120.
        HexloData::PlayGameTime = 0;
    }
    if (HexloData::isPlaying) HexloData::playTime += dt;
    CheckMiniVideoTouch();
    CheckBackKey();
}

// Two advertisements never come back to back: the timed one skips its turn
// while a rewarded video waits for its answer and within the cool-down
// after any advertisement ended.
void HexloSDKControl::ShowTimedInterstitial() {
    const double now = engine::Runtime::Current().time().realtimeSinceStartup;
    const int coolDown = InsertCoolDown ? InsertCoolDown() : 0;
    // A negative lastAdEnded_ means no advertisement has ended yet, and no cool-down applies. With
    // a cool-down of 30 and an end at 100, a try at 120 is skipped (20 < 30) and one at 130 goes
    // ahead.
    if (pendingReward_ || (lastAdEnded_ >= 0 && now - lastAdEnded_ < coolDown)) return;
    ShowInsterAd(AdType::active_plaqueA);
}

HexloSDKControl::ADCallback HexloSDKControl::NotingEnd(ADCallback callBackFun) {
    engine::Ref<HexloSDKControl> self(this);
    // The caller's callback runs for every result, even when the control is gone by then; only the
    // time note depends on the control.
    return [self, callBackFun = std::move(callBackFun)](Kp::ADResult result, const Kp::ADParam* param) {
        // One that never showed did not end.
        if (auto* control = self.get(); control && result != Kp::ADResult::NotReady)
            control->lastAdEnded_ = engine::Runtime::Current().time().realtimeSinceStartup;
        if (callBackFun) callBackFun(result, param);
    };
}

// ---- rewarded ----

void HexloSDKControl::ShowRewardAd(Action callBack, AdType type) {
    if (isTestAd) {
        if (callBack) callBack();
        return;
    }
    // One reward per request: a second tap while the first waits is refused,
    // so its reward can neither be paid twice nor reach the wrong item.
    if (pendingReward_) {
        Toast(kLoadingToast);
        return;
    }
    rewardAdCallback = std::move(callBack);
    if (!IsAdReady(type)) {
        Toast(kLoadingToast);
        return;
    }
    OpenRewarded(type);
}

void HexloSDKControl::OpenRewarded(AdType type) {
    // Counting up first makes the first number 1, which keeps 0 free to mean that nothing is
    // pending.
    const uint64_t request = ++nextRequest_;
    // Set before the advertisement is opened, so an answer given during that call already finds
    // its request.
    pendingReward_ = request;
    pendingPlacement_ = GetADStr(type);
    engine::Ref<HexloSDKControl> self(this);
    // The answer carries the number of its request, so OnRewardResult can tell a late one from the
    // current one. If the control is gone, the sound is still turned back on.
    ShowRewardAd(type, [self, request](Kp::ADResult result, const Kp::ADParam*) {
        if (auto* control = self.get()) control->OnRewardResult(request, result);
        else Kp::Extend::Sound::SoundOpen();
    }, {});
}

void HexloSDKControl::OnRewardResult(uint64_t request, Kp::ADResult result) {
    // Comes before the number check, so a late answer restores the sound too.
    Kp::Extend::Sound::SoundOpen();
    // An answer after its request timed out grants nothing.
    if (request != pendingReward_) return;
    // The callback is taken out and the pending state cleared before it runs. It may then ask for
    // another rewarded video at once; with the old request still pending, that one would be
    // refused.
    Action callback = std::move(rewardAdCallback);
    rewardAdCallback = nullptr;
    pendingReward_ = 0;
    pendingPlacement_.clear();
    // Any result other than Success drops the callback without running it.
    if (result == Kp::ADResult::Success && callback) callback();
}

void HexloSDKControl::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !pendingReward_) return;
    // Back from the advertisement: the sound comes back now, and a request
    // the host never answered is dropped shortly after.
    Kp::Extend::Sound::SoundOpen();
    // Every return of focus while a request waits starts its own timer. The extra ones find the
    // request already gone and stop.
    StartRoutine(RewardTimeout(pendingReward_));
}

engine::Routine HexloSDKControl::RewardTimeout(uint64_t request) {
    // The answer may still be on its way with the focus change.
    co_await engine::RealSeconds(kRewardAnswerGrace);
    // The request was answered or replaced during the wait. If request 3 is answered after 0.4
    // seconds and request 4 opens, the timer of request 3 sees 4 and leaves it alone.
    if (pendingReward_ != request) co_return;
    engine::LogWarning("HexloSDKControl: rewarded " + pendingPlacement_ + " never answered; request dropped");
    DropPendingReward();
}

void HexloSDKControl::DropPendingReward() {
    // The placement name is the key of the entry to remove, so this must come before the name is
    // cleared.
    if (auto* ads = Kp::ADManager::Instance()) ads->callFunDt.erase(pendingPlacement_);
    rewardAdCallback = nullptr;
    pendingReward_ = 0;
    pendingPlacement_.clear();
    Kp::Extend::Sound::SoundOpen();
}

// Checks neither test mode nor readiness and does not mark a request as pending; the overload
// taking an Action does this. Without the manager, callBackFun is never called.
void HexloSDKControl::ShowRewardAd(AdType type, ADCallback callBackFun, AdStartCallback adStartFun) {
    (void)adStartFun;  // the game's rewarded road passes no start callback
    if (auto* ads = Ads()) ads->OpenAd(GetADStr(type), NotingEnd(std::move(callBackFun)), nullptr);
}

// Also false when the manager is gone, which keeps the Action overload from opening a request that
// nobody would answer.
bool HexloSDKControl::IsAdReady(AdType type) {
    auto* ads = Ads();
    return ads && ads->IsAdReady(GetADStr(type));
}

// ---- interstitials, banner, native ----

bool HexloSDKControl::InterstitialsRemoved() const { return TZ::GameData::Instance().UnlockAllInsertAds(); }

// Returns without calling either callback when test mode is on, interstitials are bought off or
// none is ready, so a caller must not wait for them to go on.
void HexloSDKControl::ShowInsterAd(AdType type, ADCallback callBackFun, AdStartCallback adStartFun) {
    if (isTestAd || InterstitialsRemoved()) return;
    const std::string name = GetADStr(type);
    auto* ads = Ads();
    if (!ads || !ads->IsAdReady(name)) return;
    ads->OpenAd(name, NotingEnd(std::move(callBackFun)), std::move(adStartFun));
}

void HexloSDKControl::ShowDelayInsterAd(AdType type, float /*time*/, ADCallback callBackFun, AdStartCallback adStartFun) {
    if (isTestAd || InterstitialsRemoved()) return;
    const std::string name = GetADStr(type);
    // The control may be destroyed before the timer fires, so the timer holds a reference that it
    // can check.
    engine::Ref<HexloSDKControl> self(this);
    Timer::SetTimeout(1, [self, name, callBackFun, adStartFun] {
        // Bought off while the second passed: still nothing.
        if (!self || self->InterstitialsRemoved()) return;
        // Readiness is not asked here, unlike in ShowInsterAd; the request goes straight to the
        // manager.
        if (auto* ads = Ads()) ads->OpenAd(name, self->NotingEnd(callBackFun), adStartFun);
    });
}

void HexloSDKControl::ShowBanner() {
    auto* ads = Ads();
    if (ads && !isTestAd) ads->OpenAd(bannerAds, nullptr, nullptr);
}

void HexloSDKControl::CloseBanner() {
    auto* ads = Ads();
    if (ads && !isTestAd) ads->CloseAd(bannerAds);
}

// The enum's value is the index into MsgAds, so T2 uses the second path, looked up below this
// node. The result is null when the list is too short, the node is missing or it carries no MsgAd.
MsgAd* HexloSDKControl::Slot(MsgShowType type) const {
    const auto i = static_cast<size_t>(type);
    if (i >= MsgAds.size()) return nullptr;
    engine::Node* slot = node()->Find(MsgAds[i]);
    return slot ? slot->GetComponent<MsgAd>() : nullptr;
}

void HexloSDKControl::ShowYsAd(MsgShowType type) {
    auto* ads = Ads();
    // One native advertisement at a time: the flag refuses further calls until CloseYsAd clears
    // it.
    if (!ads || isTestAd || HexloData::isOpenYSAD) return;
    MsgAd* slot = Slot(type);
    if (!slot || !slot->ShowRect()) {
        engine::LogError("HexloSDKControl: no native slot " + std::to_string(static_cast<int>(type)));
        return;
    }
    // Set only once a usable slot is found, so a missing slot does not block later calls.
    HexloData::isOpenYSAD = true;
    ads->OpenYsAd(slot->ShowRect(), msgAds);
}

void HexloSDKControl::CloseYsAd() {
    // Cleared even without a manager, so the flag cannot stay set after a close.
    HexloData::isOpenYSAD = false;
    if (auto* ads = Ads()) ads->CloseAd(msgAds);
}

// Only the second callback is passed on. This road neither reads nor sets isOpenYSAD and works in
// test mode too.
void HexloSDKControl::ShowMsgAD(MsgShowType type, ADCallback /*callBackFun1*/, ADCallback callBackFun2) {
    auto* ads = Ads();
    if (!ads) return;
    MsgAd* slot = Slot(type);
    if (!slot) {
        engine::LogError("HexloSDKControl: no native slot " + std::to_string(static_cast<int>(type)));
        return;
    }
    ads->ShowMsgAD(msgAds, slot->ShowRect(), slot->ClickRects(), nullptr, std::move(callBackFun2));
}

void HexloSDKControl::CloseMSGAD() {
    if (auto* ads = Ads()) ads->CloseMSGAD(msgAds);
}

std::optional<std::string> HexloSDKControl::GetNativeData(const std::string& adName) {
    auto* ads = Ads();
    return ads ? ads->GetNativeData(adName) : std::nullopt;
}

void HexloSDKControl::ShowGameAd(engine::Node* rt, const std::string& adsId) {
    ShowGameAdRT = rt;
    auto* ads = Ads();
    if (!ads) return;
    // CloseGameAd leaves isShowedGameAds set, so the advertisement opens only once until
    // HexloData::Reset. Later calls just update the node and the flags.
    if (!HexloData::isShowGameAds && !HexloData::isShowedGameAds) ads->OpenYsAd(rt, adsId);
    HexloData::isShowGameAds = true;
    HexloData::isShowedGameAds = true;
}

void HexloSDKControl::CloseGameAd(const std::string& adsId) {
    HexloData::isShowGameAds = false;
    if (auto* ads = Ads()) ads->CloseAd(adsId);
}

// A press anywhere counts, since its position is not looked at. The node is hidden by scaling it
// to zero, and a zero x scale marks it as already hidden.
void HexloSDKControl::CheckMiniVideoTouch() {
    if (!engine::Runtime::Current().input().GetMouseButtonDown() || !HexloData::isShowGameAds) return;
    engine::Node* rt = ShowGameAdRT.get();
    if (!rt || rt->localScale().x == 0) return;
    rt->SetLocalScale({0, 0, 0});
    CloseGameAd("mini_video");
}

void HexloSDKControl::CheckBackKey() {
    if (!engine::Runtime::Current().input().GetKeyDown(kBackKey)) return;
    auto* pay = Kp::PayManager::Instance();
    // The exit page of the pay manager has priority; the game's own dialog is the fallback.
    if (pay && pay->IsSupportExit()) {
        pay->OpenExitGame();
        return;
    }
    if (isShowExit) return;
    engine::Node* parent = engine::Runtime::Current().Find(ExitCanvasName);
    if (!parent) {
        engine::LogError("HexloSDKControl: no " + ExitCanvasName + " for the exit dialog");
        return;
    }
    // Marked as shown only if the dialog was really made, so a failed attempt can be repeated with
    // the next key press.
    if (engine::InstantiatePath(ExitWindow, parent)) isShowExit = true;
}

// ---- statistics ----

void HexloSDKControl::TJCustomEvent(const std::string& eventId) {
    if (auto* tj = Tj()) tj->TJCustomEvent(eventId);
}
void HexloSDKControl::TJCustomEvent(const std::string& eventId, const std::string& label) {
    if (auto* tj = Tj()) tj->TJCustomEvent(eventId, label);
}
void HexloSDKControl::TJCustomEvent(const std::string& eventId, const StringMap& attributes) {
    if (auto* tj = Tj()) tj->TJCustomEvent(eventId, attributes);
}
void HexloSDKControl::TJSendTrackingEvent(const std::string& eventId, const std::string& jsonData) {
    if (auto* tj = Tj()) tj->TjSendTrackingEvent(eventId, jsonData);
}
void HexloSDKControl::TJSendTrackingEvent(const std::string& eventId) {
    if (auto* tj = Tj()) tj->TjSendTrackingEvent(eventId, "");
}
void HexloSDKControl::StartLevel(const std::string& level) {
    if (auto* tj = Tj()) tj->StartLevel(level);
    // The play-time counter starts even when the statistics manager is gone.
    StartPlayTime();
}
// Neither this nor FailLevel stops the play-time counter, which runs on until StartPlayTime or a
// cleaning GetPlayTime sets it back to zero.
void HexloSDKControl::FinishLevel(const std::string& level, const std::string& score) {
    if (auto* tj = Tj()) tj->FinishLevel(level, score);
}
void HexloSDKControl::FailLevel(const std::string& level, const std::string& score) {
    if (auto* tj = Tj()) tj->FailLevel(level, score);
}

void HexloSDKControl::StartPlayTime() {
    HexloData::isPlaying = true;
    HexloData::playTime = 0;
}

int HexloSDKControl::GetPlayTime(bool isClean) {
    // Whole seconds, cut off: 59.9 gives 59. With isClean the fraction is lost as well, and
    // counting goes on from zero.
    const int seconds = static_cast<int>(HexloData::playTime);
    if (isClean) HexloData::playTime = 0;
    return seconds;
}

// ---- pages and server values ----

void HexloSDKControl::OpenPrivacyPolicy() {
    if (auto* core = Core()) core->OpenPrivacyPolicy();
}
void HexloSDKControl::OpenUserAgreement() {
    if (auto* core = Core()) core->OpenUserAgreement();
}
void HexloSDKControl::OpenFeedback() {
    if (auto* core = Core()) core->OpenFeedback();
}

std::string HexloSDKControl::GetFeedbackEmail() {
    auto* core = Core();
    const std::string email = core ? core->getConfigCorgameValue("Email") : "";
    // Without an address the result is empty, not a label with nothing behind it.
    return email.empty() ? "" : "客服联系：" + email;
}

void HexloSDKControl::GetServerConfig() {
    engine::Ref<HexloSDKControl> self(this);
    auto* core = Core();
    // Without the manager, CPTime and Shms keep the values they have.
    if (!core) return;
    core->InitGameConfig([self](bool result) {
        if (auto* control = self.get()) control->OnConfig(result);
    });
}

// The result is only logged; both values are read even when it is false.
void HexloSDKControl::OnConfig(bool result) {
    auto* core = Core();
    if (!core) return;
    core->Log(core->Tag, std::string("Core Config res") + (result ? "True" : "False"));
    const std::string cp = core->GetGameConfigValue("cp");
    // Text that does not parse as a number gives 60, whereas "0" is kept as 0.
    CPTime = Kp::ParseInt(cp).value_or(60);
    core->Log(core->Tag, "Core Config key:   cp  " + cp + "  value:  " + std::to_string(CPTime));
    const std::string shms = core->GetGameConfigValue("shms");
    core->Log(core->Tag, "Core Config key:   Shms  " + shms);
    // Only "1" turns the content switch on.
    Shms = shms == "1" ? "1" : "0";
}

// Meant to be called once per button, because every call that shows it adds another listener.
void HexloSDKControl::OpenMoreGame(engine::Node* transform) {
    if (!transform) return;
    auto* pay = Kp::PayManager::Instance();
    if (!pay || !pay->IsMoreGameBtn()) {
        transform->SetActive(false);
        return;
    }
    transform->SetActive(true);
    auto* button = transform->GetComponent<engine::Button>();
    if (!button) button = transform->AddComponent<engine::Button>();
    button->onClick.AddListener([] {
        // The manager is looked up again at the click, as it may be gone by then.
        if (auto* p = Kp::PayManager::Instance()) p->OpenMoreGame();
    });
}

/*
 * Brings the framework up from a scene component and then serves as its link to frames and focus
 * changes. Awake subscribes the start steps, and Start runs a routine that broadcasts
 * FrameWorkInit and, a frame later, FrameWorkLanuch. After that, Update polls for touches and
 * finished videos, while focus changes are broadcast and trigger saving.
 */
#include "framework/launch/GameLanuch.h"


#include "framework/events/EventCenter.h"
#include "framework/language/CommonData.h"
#include "framework/panels/PanelController.h"
#include "framework/events/FrameworkInitSteps.h"
#include "framework/launch/IGame.h"
#include "framework/launch/RewardVideoSource.h"
#include "framework/utils/HostClasses.h"
#include "framework/utils/IGlobalSave.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/host/Bridge.h"

namespace TZ {

QUEN_REGISTER_COMPONENT(GameLanuch, "TZ.GameLanuch");

void GameLanuch::Fields(engine::Fields& f) {
    f("matchMode", matchMode);
    f("isDebug", isDebug);
    f("isGM", isGM);
}

void GameLanuch::Awake() {
    CommonData::Instance().analyzeCountry = true;
    instance = this;
    Init();
    PadMode();
    // Must happen in Awake, because the routine begun in Start broadcasts to these listeners.
    Regist();
    engine::Runtime::Current().time().targetFrameRate = 90;
}

void GameLanuch::Init() {
    auto& rt = engine::Runtime::Current();
    rt.input().multiTouchEnabled = true;
    rt.screen().sleepTimeout = -1;
}

void GameLanuch::PadMode() {
    IsPad = host::Bridge::Get().CallBool(kHostUtilsClass, "isTablet");
    // The tablet case mirrors the phone case: Vertical gives 0 on a phone and 1 on a tablet,
    // Horizontal 1 and 0.
    const float match = IsPad ? (matchMode == MatchMode::Horizontal ? 0.f : 1.f) : (matchMode == MatchMode::Vertical ? 0.f : 1.f);
    // Reaches only scalers that are under this node now; one added later keeps its own value.
    for (auto* scaler : node()->GetComponentsInChildren<engine::CanvasScaler>()) scaler->matchWidthOrHeight = match;
}

void GameLanuch::Regist() {
    // Listeners run in the order added, so these lines set the start order. GameStart stays last
    // because the game relies on the steps before it.
    EventCenter::AddListener(FrameEventType::FrameWorkInit, this, &GameLanuch::InitCommonData);
    EventCenter::AddListener(FrameEventType::FrameWorkInit, this, &GameLanuch::InitPanelController);
    EventCenter::AddListener(FrameEventType::FrameWorkInit, this, &GameLanuch::InitClickEffect);
    EventCenter::AddListener(FrameEventType::FrameWorkInit, this, &GameLanuch::InitSDKManager);
    EventCenter::AddListener(FrameEventType::FrameWorkInit, this, &GameLanuch::GameStart);
}

// One faulty step is logged and the next still runs, so the game always starts.
void GameLanuch::RunInitStep(int slot) {
    const auto& step = FrameworkInitSteps::Get(static_cast<FrameworkInitSlot>(slot));
    // An unregistered slot holds an empty function, and calling that would throw.
    if (!step.run) {
        engine::LogDebug("framework start step " + std::to_string(slot) + " not registered; skipped");
        return;
    }
    engine::Guarded(step.name, step.run);
}

void GameLanuch::GameStart() {
    // Guarded so that an exception from the game's start does not end StartUp before
    // FrameWorkLanuch is sent.
    engine::Guarded("GameStart", [] {
        IGame* game = GameRegistry::CreateLast();
        if (!game) {
            engine::LogError("未检测到IGame启动实例!");
            return;
        }
        game->InitGame();
    });
}

void GameLanuch::Start() { StartRoutine(StartUp()); }

engine::Routine GameLanuch::StartUp() {
    EventCenter::Broadcast(FrameEventType::FrameWorkInit);
    // The frame between lets listeners added during FrameWorkInit be in place for the next
    // broadcast.
    co_await engine::NextFrame();
    EventCenter::Broadcast(FrameEventType::FrameWorkLanuch);
}

void GameLanuch::Update() {
    if (engine::Runtime::Current().input().GetMouseButtonDown()) EventCenter::Broadcast(FrameEventType::OnMouseClickDown);
    // exchange reads and clears the flag in one atomic step, so a completion set on another thread
    // is handled once.
    if (RewardVideoSource* ads = RewardVideoSource::Get(); ads && ads->isRewardCom.exchange(false))
        ads->RewadVideoComplete();
}

void GameLanuch::OnApplicationFocus(bool hasFocus) {
    const float now = static_cast<float>(engine::Runtime::Current().time().realtimeSinceStartup);
    if (hasFocus) {
        // Leaving at 100 s and returning at 130 s gives 30. With no earlier focus loss beforeTime
        // is 0, so the result is the time since startup.
        exitTime = now - beforeTime;
        // The argument travels as float, so a listener must take exactly float; one registered
        // with double makes this broadcast throw.
        EventCenter::Broadcast(FrameEventType::OnAppBack, exitTime);
        return;
    }
    beforeTime = now;
    // A faulty listener must not keep the save file from reaching storage.
    engine::Guarded("OnAppHome", [] { EventCenter::Broadcast(FrameEventType::OnAppHome); });
    IGlobalSave* save = IGlobalSave::Get();
    if (save) save->Sync();
    // Each step has its own guard, so one that fails does not stop the rest or the second sync.
    for (auto& step : focusLostSteps_) engine::Guarded("focus lost step", step);
    // The steps write play times; a process killed in the background runs no
    // further frame to store them.
    if (save && !focusLostSteps_.empty()) save->Sync();
}

// Drops both instances before asking for the scene, so code starting there does not pick up the
// old tables or panels.
void GameLanuch::LoadSene(const std::string& sceneName) {
    // Their next use starts fresh in the new scene.
    CommonData::SetInstance(nullptr);
    PanelController::SetInstance(nullptr);
    engine::Runtime::Current().LoadScene(sceneName);
}

}  // namespace TZ

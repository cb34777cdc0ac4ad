/*
 * Boots the launch scene with fake framework steps and a fake game, and checks the start order,
 * the scene settings, clicks, focus changes and reward delivery. The fakes write their names into
 * one shared journal, so a test reads from it what ran and in which order. LauncherTest swaps the
 * global step and game registries in SetUp and puts them back in TearDown. Changes to the
 * registries or the save have to come before Boot, because the launcher has already run the steps
 * and InitGame when Boot returns.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "framework/events/EventCenter.h"
#include "framework/events/FrameworkInitSteps.h"
#include "framework/launch/GameLanuch.h"
#include "framework/launch/IGame.h"
#include "framework/launch/RewardVideoSource.h"
#include "framework/utils/IGlobalSave.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "tests/support/GameHarness.h"

namespace {

using TZ::EventCenter;
using TZ::FrameEventType;
using testing_support::GameHarness;
using testing_support::HarnessOptions;

// Global because static listeners and registered lambdas write to it without knowing the test.
// SetUp clears it, and some tests clear it again to look at one phase only.
std::vector<std::string> g_journal;
// Needs a current runtime, so it can be called only from code that runs inside a booted game.
int64_t Frame() { return engine::Runtime::Current().time().frameCount; }

struct FakeGame : TZ::IGame {
    static void OnLanuch() { g_journal.push_back("FrameWorkLanuch@" + std::to_string(Frame())); }
    void InitGame() override {
        g_journal.push_back("InitGame@" + std::to_string(Frame()));
        // Adding the listener this late is still in time, as the launch event is sent one frame
        // after InitGame: the journal shows InitGame@1 and then FrameWorkLanuch@2.
        EventCenter::AddListener(FrameEventType::FrameWorkLanuch, &FakeGame::OnLanuch);
    }
};
struct OtherGame : TZ::IGame {
    void InitGame() override { g_journal.push_back("OtherGame"); }
};

TZ::FrameworkInitSteps::Step Recording(const std::string& name) {
    // The name is captured by value, because the step runs long after the argument is gone.
    return {name, [name] { g_journal.push_back(name); }};
}

// Records only Sync. Reads answer as an empty save would, with no date or with the given default.
struct SaveProbe : TZ::IGlobalSave {
    void Sync() override { g_journal.push_back("Sync"); }
    std::optional<engine::DateTime> ReadDateTime(const std::string&) override { return std::nullopt; }
    void SaveDateTime(const std::string&, const engine::DateTime&) override {}
    int ReadInt(const std::string&, int d) override { return d; }
};

// Boots the launch scene with fake framework steps and a fake game.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Listeners are global too, so those of an earlier test would otherwise still be called.
        EventCenter::Clear();
        g_journal.clear();
        // The position in the table is the slot, and the launcher runs the slots in this order.
        // Swap hands back the previous table for TearDown to restore.
        oldSteps_ = TZ::FrameworkInitSteps::Swap({Recording("TZ.CommonData.Init"), Recording("TZ.PanelController.Init"),
                                                  Recording("ClickEffect.Init"), Recording("TZ.SDKManager.Init")});
        oldGames_ = TZ::GameRegistry::Swap({{"FakeGame", [] { return std::make_unique<FakeGame>(); }}});
    }
    void TearDown() override {
        harness_.reset();
        TZ::FrameworkInitSteps::Swap(oldSteps_);
        TZ::GameRegistry::Swap(oldGames_);
        // Both may still hold the address of a probe local to the finished test, so neither may
        // stay set for the next one.
        TZ::IGlobalSave::Set(nullptr);
        TZ::RewardVideoSource::Set(nullptr);
        EventCenter::Clear();
    }
    // Building the harness already runs the launch up to InitGame. The options therefore have to
    // be complete before this call.
    GameHarness& Boot(HarnessOptions options = {}) {
        harness_ = std::make_unique<GameHarness>(options);
        return *harness_;
    }
    // Valid only once a game has booted, since the instance is the component in the running scene.
    static TZ::GameLanuch& Launcher() { return *TZ::GameLanuch::instance.get(); }

    std::unique_ptr<GameHarness> harness_;
    TZ::FrameworkInitSteps::Table oldSteps_;
    std::vector<TZ::GameRegistry::Entry> oldGames_;
};

TEST_F(LauncherTest, FrameworkStepsRunBeforeTheGameAndLanuchComesOneFrameLater) {
    auto& h = Boot();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"TZ.CommonData.Init", "TZ.PanelController.Init", "ClickEffect.Init",
                                                   "TZ.SDKManager.Init", "InitGame@1"}));
    h.step(3);
    // The last entry and the count together show that the event came exactly once. A repeat in a
    // later frame would be the new last entry.
    EXPECT_EQ(g_journal.back(), "FrameWorkLanuch@2");
    EXPECT_EQ(std::count(g_journal.begin(), g_journal.end(), "FrameWorkLanuch@2"), 1);
}

TEST_F(LauncherTest, AFaultyOrMissingStepDoesNotKeepTheGameFromStarting) {
    // The first step throws and the two empty ones stand for slots nobody registered. The launcher
    // has to pass over all three and still run the remaining step and the game.
    TZ::FrameworkInitSteps::Swap({TZ::FrameworkInitSteps::Step{"TZ.CommonData.Init", [] { throw std::runtime_error("no tables"); }},
                                  {}, Recording("ClickEffect.Init"), {}});
    // The message about an unregistered step has Debug level, so the minimum is lowered for the
    // boot and raised again straight after it.
    engine::SetMinimumLogLevel(engine::LogLevel::Debug);
    auto& h = Boot();
    engine::SetMinimumLogLevel(engine::LogLevel::Info);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"ClickEffect.Init", "InitGame@1"}));
    EXPECT_TRUE(h.logs().Contains(engine::LogLevel::Error, "no tables"));
    EXPECT_TRUE(h.logs().Contains(engine::LogLevel::Debug, "not registered"));
}

TEST_F(LauncherTest, NoGameLogsAndTheFrameworkStaysUp) {
    TZ::GameRegistry::Swap({});
    auto& h = Boot();
    EXPECT_TRUE(h.logs().Contains(engine::LogLevel::Error, "未检测到IGame启动实例!"));
    // The four entries are the framework steps, which run whether or not a game is registered.
    EXPECT_EQ(g_journal.size(), 4u);
    h.step();
    EXPECT_NE(h.find("CanvasRoot/CanvasAD"), nullptr);
}

TEST_F(LauncherTest, TheLastRegisteredGameStarts) {
    // FakeGame from SetUp is still registered, so two games compete and the later one must win.
    TZ::GameRegistry::Register("OtherGame", [] { return std::make_unique<OtherGame>(); });
    Boot();
    EXPECT_EQ(g_journal.back(), "OtherGame");
}

TEST_F(LauncherTest, TheSceneHoldsTheLayersAndTheLauncherSettings) {
    HarnessOptions options;
    // Set before the boot because the launcher takes IsPad from the host while it starts.
    options.host.isTablet = true;
    auto& h = Boot(options);
    for (const char* path : {"CanvasRoot/Canvas", "CanvasRoot/CanvasEffect", "CanvasRoot/CanvasWindows",
                             "CanvasRoot/CanvasTips", "CanvasRoot/CanvasAD", "CanvasRoot/MusicManager"})
        EXPECT_NE(h.find(path), nullptr) << path;
    EXPECT_EQ(h.find("CanvasRoot")->GetComponent<TZ::GameLanuch>(), &Launcher());
    EXPECT_TRUE(Launcher().IsPad);
    EXPECT_EQ(Launcher().matchMode, TZ::MatchMode::Vertical);
    EXPECT_EQ(h.runtime().time().targetFrameRate, 90);
    EXPECT_EQ(h.runtime().screen().sleepTimeout, -1);
    EXPECT_TRUE(h.runtime().input().multiTouchEnabled);
}

// Whatever the scene puts on a layer is the first frame the player sees and
// stays under every screen; with no panel open the layers hold nothing.
TEST_F(LauncherTest, TheLayersOfTheShippedSceneStartEmpty) {
    auto& h = Boot();
    h.step(2);
    for (const char* path : {"CanvasRoot/Canvas", "CanvasRoot/CanvasEffect", "CanvasRoot/CanvasWindows",
                             "CanvasRoot/CanvasTips", "CanvasRoot/CanvasAD"}) {
        engine::Node* layer = h.find(path);
        ASSERT_NE(layer, nullptr) << path;
        // The name of the first child is read only when there is one, since the message would
        // otherwise ask an empty layer for a child.
        EXPECT_EQ(layer->childCount(), 0u) << path << " holds " << (layer->childCount() ? layer->child(0)->name() : "");
    }
}

// Goes through app::Game and its config instead of the harness, because the option under test is a
// field of that config.
TEST_F(LauncherTest, GmOptionTurnsOnTheDebugEntry) {
    // Declared before the game so that the folder is removed only after the game has been
    // destroyed.
    testing_support::TempDir dir;
    app::GameConfig config;
    config.dataDir = dir.path();
    config.render = app::GameConfig::Render::Null;
    config.gm = true;
    engine::LogCapture quiet;
    app::Game game(config);
    ASSERT_TRUE(game.Boot());
    EXPECT_TRUE(Launcher().isGM);
}

// The match each canvas scaler gets from the device kind and the layout mode.
TEST_F(LauncherTest, ScalersMatchWidthOrHeightByDeviceAndMode) {
    if (!engine::ComponentRegistry::Has("CanvasScaler")) GTEST_SKIP() << "no canvas scaler widget in this build";
    auto& h = Boot();
    struct Case {
        bool tablet;
        TZ::MatchMode mode;
        float match;
    };
    // A tablet turns the rule round: vertical gives 0 on a phone and 1 on a tablet, horizontal
    // gives 1 and 0.
    for (const Case& c : {Case{false, TZ::MatchMode::Vertical, 0}, Case{false, TZ::MatchMode::Horizontal, 1},
                          Case{true, TZ::MatchMode::Horizontal, 0}, Case{true, TZ::MatchMode::Vertical, 1}}) {
        h.host().settings().isTablet = c.tablet;
        Launcher().matchMode = c.mode;
        // The device kind and the mode changed after the boot, so the launcher has to work out
        // IsPad and the scalers again.
        Launcher().PadMode();
        int scalers = 0;
        for (auto* comp : h.find("CanvasRoot")->GetComponentsInChildren<engine::Component>()) {
            // The scaler is found by its type name and read through its saved fields, so the test
            // does not depend on the widget's class.
            if (comp->typeName() != "CanvasScaler") continue;
            nlohmann::json values;
            engine::Fields save(values, false);
            comp->Fields(save);
            EXPECT_FLOAT_EQ(values["matchWidthOrHeight"].get<float>(), c.match) << c.tablet << int(c.mode);
            ++scalers;
        }
        // Without a single scaler the loop above would compare nothing and pass.
        EXPECT_GE(scalers, 1);
        EXPECT_EQ(Launcher().IsPad, c.tablet);
    }
}

struct ClickCounter : engine::Object {
    int clicks = 0;
    void OnClick() { ++clicks; }
};

TEST_F(LauncherTest, AHeldPressClicksOnce) {
    auto& h = Boot();
    ClickCounter counter;
    EventCenter::AddListener(FrameEventType::OnMouseClickDown, &counter, &ClickCounter::OnClick);
    // One Down without an Up keeps the pointer pressed through all ten frames. A click sent on
    // each held frame would count up to ten instead of one.
    h.runtime().input().Queue({engine::PointerEvent::Kind::Down, {100, 100}, 0});
    h.step(10);
    EXPECT_EQ(counter.clicks, 1);
    // The release is needed for the next press to count as new. Both events are queued before the
    // same step, and the second click must still arrive.
    h.runtime().input().Queue({engine::PointerEvent::Kind::Up, {100, 100}, 0});
    h.runtime().input().Queue({engine::PointerEvent::Kind::Down, {100, 100}, 0});
    h.step(2);
    EXPECT_EQ(counter.clicks, 2);
}

// The home event goes to the shared journal, where its order against Sync can be seen, while the
// seconds are kept apart to compare as numbers.
struct FocusProbe : engine::Object {
    std::vector<float> backs;
    void OnHome() { g_journal.push_back("OnAppHome"); }
    void OnBack(float seconds) { backs.push_back(seconds); }
};

TEST_F(LauncherTest, FocusLossSyncsTheSaveAndRegainReportsTheSecondsAway) {
    SaveProbe save;
    TZ::IGlobalSave::Set(&save);
    auto& h = Boot();
    FocusProbe probe;
    EventCenter::AddListener(FrameEventType::OnAppHome, &probe, &FocusProbe::OnHome);
    EventCenter::AddListener(FrameEventType::OnAppBack, &probe, &FocusProbe::OnBack);
    Launcher().AddFocusLostStep([] { g_journal.push_back("play time"); });
    auto now = [&] { return static_cast<float>(h.runtime().time().realtimeSinceStartup); };
    h.advance(2);

    // The first regain counts from start-up: nothing was lost before.
    float first = now();
    h.focus(true);
    ASSERT_EQ(probe.backs.size(), 1u);
    EXPECT_FLOAT_EQ(probe.backs[0], first);

    // Drops the entries of the start so that the list below holds only what the focus loss caused.
    g_journal.clear();
    float lost = now();
    h.focus(false);
    // The save is synced twice: once after the home listeners and again after the added step, so
    // that what the step writes is stored as well.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"OnAppHome", "Sync", "play time", "Sync"}));
    EXPECT_FLOAT_EQ(Launcher().beforeTime, lost);
    h.advance(3);
    float back = now();
    h.focus(true);
    ASSERT_EQ(probe.backs.size(), 2u);
    EXPECT_FLOAT_EQ(probe.backs[1], back - lost);
    // The time away is the 3 seconds advanced plus one frame, and the tolerance covers float
    // rounding.
    EXPECT_NEAR(probe.backs[1], 3.0f + GameHarness::kDt, 1e-3);
}

void ThrowingHome() { throw std::runtime_error("home listener broke"); }

TEST_F(LauncherTest, AFaultyHomeListenerStillSyncsTheSave) {
    SaveProbe save;
    TZ::IGlobalSave::Set(&save);
    auto& h = Boot();
    // Lets the launch event of the second frame pass before the throwing listener is added and the
    // journal cleared.
    h.step();
    EventCenter::AddListener(FrameEventType::OnAppHome, &ThrowingHome);
    g_journal.clear();
    h.focus(false);
    // No focus lost step is added in this test, so one Sync is expected instead of two. It must
    // come although the listener before it threw.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"Sync"}));
    EXPECT_TRUE(h.logs().Contains(engine::LogLevel::Error, "home listener broke"));
}

struct FakeAds : TZ::RewardVideoSource {
    // One entry for each completion, so the size gives the number of deliveries and the value the
    // thread that made them.
    std::vector<std::thread::id> completions;
    void RewadVideoComplete() override { completions.push_back(std::this_thread::get_id()); }
};

TEST_F(LauncherTest, ARewardFromAnotherThreadIsDeliveredOnceOnTheMainThread) {
    FakeAds ads;
    TZ::RewardVideoSource::Set(&ads);
    auto& h = Boot();
    // The other thread only raises the flag. The launcher finds it during a frame and makes the
    // call itself, which moves the reward to the main thread.
    std::thread host([&] { ads.isRewardCom = true; });
    // Joining before the first step makes the flag certain to be set when the launcher looks at
    // it.
    host.join();
    h.step(3);
    // Three frames with one completion show that the flag is taken down on delivery. Left up, it
    // would pay the reward again on the next frame.
    ASSERT_EQ(ads.completions.size(), 1u);
    EXPECT_EQ(ads.completions[0], std::this_thread::get_id());
    EXPECT_FALSE(ads.isRewardCom);
}

}  // namespace

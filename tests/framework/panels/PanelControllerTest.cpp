/*
 * Drives the panel controller through Open, Close and the panel stack on a fake clock, and
 * compares three views of the result: the registered panel, the nodes under CanvasRoot and the
 * journal of events. The test panels differ in layer, cache type or loading flag, so each route
 * through the controller can be told apart. Deadlines are checked two frames before and two frames
 * after, since time moves in whole frames. Tests that loop over several panels measure from Now(),
 * because the clock keeps running between rounds.
 */
#include <gtest/gtest.h>

#include <any>

#include "framework/panels/LoadingPanel.h"
#include "framework/panels/OpenDressType.h"
#include "framework/panels/PanelController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "tests/framework/panels/PanelFixture.h"
#include "tests/framework/panels/TestPanels.h"

namespace panels_test {
namespace {

using Journal = std::vector<std::string>;
constexpr const char* kLoading = "TZ.LoadingPanel";

// The rules that key on the game's own panel names need panels of those
// names; this suite never opens the game's real ones.
struct StubDressPanel : HeavyPanel {};
// Built on PlainPanel, whose loading flag is off, so a delayed close of this panel can come from
// its name alone.
struct StubStartPanel : PlainPanel {};
void RegisterGameNames() {
    engine::ComponentRegistry::Register("DressPanel", typeid(StubDressPanel), [] { return std::make_unique<StubDressPanel>(); });
    engine::ComponentRegistry::Register("StartPanel", typeid(StubStartPanel), [] { return std::make_unique<StubStartPanel>(); });
}

using PanelControllerTest = PanelFixture;

TEST_F(PanelControllerTest, DirectOpenPlacesTheViewOnItsLayerAndCloseDestroysIt) {
    controller().Open("Test.PlainPanel");
    controller().Open<WindowPanel>();
    TZ::PanelBase* plain = Registered("Test.PlainPanel");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->panelTransform.get(), Find("CanvasRoot/Canvas/PlainPanel"));
    EXPECT_FALSE(plain->isWindow);
    EXPECT_FLOAT_EQ(Alpha("Test.PlainPanel"), 1.f);  // the template starts hidden
    ASSERT_NE(Find("CanvasRoot/CanvasWindows/WindowPanel"), nullptr);
    EXPECT_TRUE(Registered("Test.WindowPanel")->isWindow);

    controller().Close("Test.PlainPanel");
    EXPECT_EQ(Registered("Test.PlainPanel"), nullptr);
    // PanelClose comes before CloseUI, and both are sent during Close itself. The window panel
    // stays open and so has no close events.
    EXPECT_EQ(journal, (Journal{"OpenUI:Test.PlainPanel", "OpenUI:Test.WindowPanel", "PanelClose:Test.PlainPanel",
                                "CloseUI:Test.PlainPanel"}));
    // The registration ends inside Close, but the node and the component are checked after a frame
    // has passed.
    Step();
    EXPECT_EQ(Find("CanvasRoot/Canvas/PlainPanel"), nullptr);
    EXPECT_EQ(ComponentsNamed("Test.PlainPanel"), 0);
}

TEST_F(PanelControllerTest, OpeningAShownPanelShowsItAgainWithoutANewInstance) {
    controller().Open("Test.PlainPanel");
    TZ::PanelBase* first = Registered("Test.PlainPanel");
    controller().Open("Test.WindowPanel");
    controller().Open("Test.PlainPanel");
    EXPECT_EQ(Registered("Test.PlainPanel"), first);
    // Counting components as well as comparing pointers catches a second instance that was created
    // but not registered.
    EXPECT_EQ(ComponentsNamed("Test.PlainPanel"), 1);
    EXPECT_EQ(journal.back(), "OpenUI:Test.PlainPanel");
    controller().Close("Test.Unknown");  // not registered: ignored
    // The three opens account for all three entries, the repeated one included, so the ignored
    // Close sent no event.
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(PanelControllerTest, LoadingRouteShowsThePanelAt2_2sAndClosesTheLoadingPanelAt3s) {
    controller().Open("Test.HeavyPanel");
    EXPECT_NE(Registered(kLoading), nullptr);
    EXPECT_NE(Find("CanvasRoot/CanvasTips/LoadingPanel"), nullptr);
    EXPECT_EQ(Registered("Test.HeavyPanel"), nullptr);
    // The component exists from the moment of the request, while registration waits until the
    // panel is shown. Registered() alone would therefore miss a pending panel.
    EXPECT_EQ(ComponentsNamed("Test.HeavyPanel"), 1);

    AdvanceTo(0.9);
    EXPECT_EQ(Find("CanvasRoot/Canvas/HeavyPanel"), nullptr);
    AdvanceTo(1.1);
    EXPECT_NE(Find("CanvasRoot/Canvas/HeavyPanel"), nullptr);  // placed, not yet shown
    // Between 1 s and 2.2 s the view is in the scene but the panel is still unregistered.
    AdvanceTo(2.2 - 2 * kDt);
    EXPECT_EQ(Registered("Test.HeavyPanel"), nullptr);
    AdvanceTo(2.2 + 2 * kDt);
    EXPECT_NE(Registered("Test.HeavyPanel"), nullptr);
    EXPECT_FLOAT_EQ(Alpha("Test.HeavyPanel"), 1.f);
    // The loading panel outlasts the showing of the new panel by 0.8 s, from 2.2 s to 3 s.
    AdvanceTo(3.0 - 2 * kDt);
    EXPECT_NE(Registered(kLoading), nullptr);
    AdvanceTo(3.0 + 2 * kDt);
    EXPECT_EQ(Registered(kLoading), nullptr);
    EXPECT_EQ(journal, (Journal{"OpenUI:TZ.LoadingPanel", "OpenUI:Test.HeavyPanel", "PanelClose:TZ.LoadingPanel",
                                "CloseUI:TZ.LoadingPanel"}));
}

TEST_F(PanelControllerTest, DressPanelSkipsTheLoadingPanelOnlyForPk) {
    RegisterGameNames();
    struct Case {
        TZ::PanelParams para;
        bool behindLoading;
    };
    // The stub has its loading flag set, so PK is the exception here. Another dress type and empty
    // parameters both take the loading route.
    for (const Case& c : {Case{{OpenDressType::PK}, false}, Case{{OpenDressType::Dress}, true}, Case{{}, true}}) {
        controller().Open("DressPanel", c.para);
        EXPECT_EQ(Registered(kLoading) != nullptr, c.behindLoading);
        EXPECT_EQ(Registered("DressPanel") == nullptr, c.behindLoading);
        // Long enough for the 3 s loading sequence to finish, so that the Close below meets a
        // shown panel and not a pending one.
        AdvanceTo(Now() + 3.1);
        ASSERT_NE(Registered("DressPanel"), nullptr);
        controller().Close("DressPanel");
        // The stub is a loading panel, so its close takes effect 1 s after the request.
        AdvanceTo(Now() + 1.1);
        ASSERT_EQ(Registered("DressPanel"), nullptr);
    }
    // Open1 knows no dressing rule: the loading flag alone decides.
    controller().Open1<StubDressPanel>({OpenDressType::PK});
    EXPECT_NE(Registered(kLoading), nullptr);
}

TEST_F(PanelControllerTest, LoadingPanelsAndStartPanelCloseOneSecondAfterTheRequest) {
    RegisterGameNames();
    // One panel is delayed by its loading flag, the other by its name.
    for (const char* name : {"Test.HeavyPanel", "StartPanel"}) {
        controller().Open(name);
        AdvanceTo(Now() + 3.1);
        ASSERT_NE(Registered(name), nullptr) << name;
        const double requested = Now();
        // Drops the events from opening, so the checks below see those of the close alone.
        journal.clear();
        controller().Close(name);
        AdvanceTo(requested + 1 - 2 * kDt);
        // During the wait the panel stays fully visible and no close event has been sent.
        EXPECT_FLOAT_EQ(Alpha(name), 1.f) << name;
        EXPECT_TRUE(journal.empty()) << name;
        AdvanceTo(requested + 1 + 2 * kDt);
        EXPECT_EQ(Registered(name), nullptr) << name;
        EXPECT_EQ(journal, (Journal{std::string("PanelClose:") + name, std::string("CloseUI:") + name}));
    }
}

TEST_F(PanelControllerTest, CachePanelIsKeptFiveSecondsThenDestroyed) {
    controller().Open("Test.CachedPanel");
    TZ::PanelBase* panel = Registered("Test.CachedPanel");
    controller().Close("Test.CachedPanel");
    // Closing a cached panel hides it and sends CloseUI at once, but it stays registered and its
    // instance stays alive for a later Open.
    EXPECT_EQ(Registered("Test.CachedPanel"), panel);
    EXPECT_TRUE(panel->isCaching);
    EXPECT_FLOAT_EQ(Alpha("Test.CachedPanel"), 0.f);
    EXPECT_EQ(journal.back(), "CloseUI:Test.CachedPanel");
    AdvanceTo(5 - 2 * kDt);
    EXPECT_EQ(Registered("Test.CachedPanel"), panel);
    AdvanceTo(5 + 2 * kDt);
    EXPECT_EQ(Registered("Test.CachedPanel"), nullptr);
    EXPECT_EQ(Find("CanvasRoot/Canvas/CachedPanel"), nullptr);
}

TEST_F(PanelControllerTest, CachePanelReopenedAt3sIsTheSameInstanceAndKept) {
    controller().Open("Test.CachedPanel");
    TZ::PanelBase* panel = Registered("Test.CachedPanel");
    controller().Close("Test.CachedPanel");
    AdvanceTo(3);
    controller().Open("Test.CachedPanel");
    EXPECT_EQ(Registered("Test.CachedPanel"), panel);
    EXPECT_FALSE(panel->isCaching);
    EXPECT_FLOAT_EQ(Alpha("Test.CachedPanel"), 1.f);
    // At 8 s both the check due at 5 s and a full five seconds from the reopening at 3 s have
    // passed, so neither may destroy the shown panel.
    AdvanceTo(8);
    EXPECT_EQ(Registered("Test.CachedPanel"), panel);
    EXPECT_EQ(ComponentsNamed("Test.CachedPanel"), 1);
}

TEST_F(PanelControllerTest, StaleCacheCheckSparesAPanelClosedAgainLater) {
    controller().Open("Test.CachedPanel");
    TZ::PanelBase* panel = Registered("Test.CachedPanel");
    controller().Close("Test.CachedPanel");  // check due at 5 s
    AdvanceTo(3);
    controller().Open("Test.CachedPanel");
    AdvanceTo(4);
    controller().Close("Test.CachedPanel");  // check due at 9 s
    // The check from the first close falls due while the panel is hidden again. Looking at
    // isCaching alone would destroy it after one second instead of five, because the second close
    // came at 4 s.
    AdvanceTo(5 + 2 * kDt);
    EXPECT_EQ(Registered("Test.CachedPanel"), panel);
    AdvanceTo(9 - 2 * kDt);
    EXPECT_EQ(Registered("Test.CachedPanel"), panel);
    AdvanceTo(9 + 2 * kDt);
    EXPECT_EQ(Registered("Test.CachedPanel"), nullptr);
}

TEST_F(PanelControllerTest, AlwaysPanelIsKeptAndReused) {
    controller().Open("Test.KeptPanel");
    TZ::PanelBase* panel = Registered("Test.KeptPanel");
    controller().Close("Test.KeptPanel");
    // Four times the five seconds after which a Cache panel is destroyed.
    AdvanceTo(20);
    EXPECT_EQ(Registered("Test.KeptPanel"), panel);
    EXPECT_TRUE(panel->isCaching);
    controller().Open("Test.KeptPanel");
    EXPECT_EQ(Registered("Test.KeptPanel"), panel);
    EXPECT_FALSE(panel->isCaching);
    EXPECT_FLOAT_EQ(Alpha("Test.KeptPanel"), 1.f);
}

TEST_F(PanelControllerTest, QueuedPanelsOpenLastPushedFirstEachAfterThePreviousCloses) {
    // The queue is a stack: pushing Plain, Window, Kept opens Kept, then Window, then Plain.
    controller().AddPanelStack("Test.PlainPanel");
    controller().AddPanelStack("Test.WindowPanel");
    controller().AddPanelStack("Test.KeptPanel");
    controller().OrderOpenPanels();
    EXPECT_NE(Registered("Test.KeptPanel"), nullptr);
    EXPECT_EQ(Registered("Test.WindowPanel"), nullptr);

    controller().Close("Test.PlainPanel");  // not from the queue's turn: nothing moves
    EXPECT_EQ(Registered("Test.WindowPanel"), nullptr);
    controller().Close("Test.KeptPanel");
    EXPECT_NE(Registered("Test.WindowPanel"), nullptr);
    EXPECT_EQ(Registered("Test.PlainPanel"), nullptr);
    controller().Close("Test.WindowPanel");
    EXPECT_NE(Registered("Test.PlainPanel"), nullptr);
    // The name of the queued panel now open, which is the one whose close moves the queue on.
    EXPECT_EQ(controller().defaultName, "Test.PlainPanel");

    journal.clear();
    controller().Close("Test.PlainPanel");  // empty stack: nothing opens
    EXPECT_EQ(journal, (Journal{"PanelClose:Test.PlainPanel", "CloseUI:Test.PlainPanel"}));
}

TEST_F(PanelControllerTest, SecondOpenDuringTheLoadingSequenceMakesNoSecondInstance) {
    controller().Open("Test.HeavyPanel");
    // The repeats hit two different stages: at 0.5 s the view is not yet placed, at 1.5 s it is
    // placed but not registered.
    AdvanceTo(0.5);
    controller().Open("Test.HeavyPanel");
    AdvanceTo(1.5);
    controller().Open("Test.HeavyPanel");
    EXPECT_EQ(ComponentsNamed("Test.HeavyPanel"), 1);
    AdvanceTo(3.1);
    EXPECT_EQ(ComponentsNamed("Test.HeavyPanel"), 1);
    EXPECT_EQ(ComponentsNamed(kLoading), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OpenUI:Test.HeavyPanel"), 1);
    // The opening mark must be cleared when the sequence ends, or later requests would still count
    // as repeats.
    EXPECT_FALSE(controller().IsOpening("Test.HeavyPanel"));
}

TEST_F(PanelControllerTest, CloseDuringTheLoadingSequenceIsHonouredWhenItEnds) {
    controller().Open("Test.HeavyPanel");
    // The panel is not registered yet at 1.5 s, so the request has to be remembered. The sequence
    // ends at 3 s, the close wait adds 1 s, and the panel is gone at 4 s.
    AdvanceTo(1.5);
    controller().Close("Test.HeavyPanel");
    AdvanceTo(3.0 + 2 * kDt);
    EXPECT_NE(Registered("Test.HeavyPanel"), nullptr);  // sequence just ended; the 1 s close wait runs
    EXPECT_EQ(Registered(kLoading), nullptr);
    AdvanceTo(4.0 + 2 * kDt);
    EXPECT_EQ(Registered("Test.HeavyPanel"), nullptr);
    EXPECT_EQ(journal.back(), "CloseUI:Test.HeavyPanel");
}

TEST_F(PanelControllerTest, PanelWithoutTemplateLogsAndLeavesNothingBehind) {
    // The first name fails on the direct route, the second on the loading route.
    for (const char* name : {"Test.BrokenPanel", "Test.BrokenHeavyPanel"}) {
        // Created anew in each round, so an error logged for the first name cannot satisfy the
        // check for the second.
        engine::LogCapture logs;
        controller().Open(name);
        AdvanceTo(Now() + 1.1);  // the loading route places the panel at 1 s
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Prefabs/Test/Missing")) << name;
        EXPECT_EQ(Registered(name), nullptr) << name;
        EXPECT_EQ(ComponentsNamed(name), 0) << name;
        EXPECT_EQ(Registered(kLoading), nullptr) << name;  // never left covering the screen
        EXPECT_FALSE(controller().IsOpening(name)) << name;
    }
}

}  // namespace
}  // namespace panels_test

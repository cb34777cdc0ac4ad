/*
 * Exercises the static event table: adding, removing and broadcasting listeners whose argument
 * types must match the event's existing ones. Probes write each call they receive into a shared
 * list, so a test compares that list with the calls it expects, in order. Refused operations
 * surface as exceptions whose message is compared too, while removing from an unknown event is
 * just logged. Most situations sit in a table run by one parameterised test; those needing several
 * targets or a target's destruction follow separately.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventCenter.h"
#include "platform/engine/Log.h"

namespace {

using TZ::EventCenter;
using TZ::FrameEventType;

// A listener target that records what reached it.
struct Probe : engine::Object {
    explicit Probe(std::vector<std::string>& calls, std::string tag = "") : calls(calls), tag(std::move(tag)) {}
    // A reference, so several probes can write into one list and their order stays visible; the
    // list must outlive them.
    std::vector<std::string>& calls;
    std::string tag;
    void OnNone() { calls.push_back(tag + "none"); }
    // std::to_string turns a bool into a number, so true is recorded as "bool:1".
    void OnBool(bool b) { calls.push_back(tag + "bool:" + std::to_string(b)); }
    void OnInt(int i) { calls.push_back(tag + "int:" + std::to_string(i)); }
    void OnText(const std::string& s) { calls.push_back(tag + "text:" + s); }
    void OnTwo(bool a, bool b) { calls.push_back(tag + "two:" + std::to_string(a) + std::to_string(b)); }
};

// Turns a refusal into its message and success into "", which lets one comparison cover both.
// Exceptions of other types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const TZ::EventCenterError& e) {
        return e.what();
    }
    return "";
}

class EventCenterTest : public ::testing::Test {
protected:
    // The table is static, so it is emptied on both sides of a test; pointers to a finished test's
    // probe would otherwise remain in it.
    void SetUp() override { EventCenter::Clear(); }
    void TearDown() override { EventCenter::Clear(); }
    engine::LogCapture logs;
    std::vector<std::string> calls;
    // Must stay below calls, which it refers to from its construction.
    Probe probe{calls};
};

// A row of the table: the operations to perform and the calls, refusal message and log line they
// should leave behind. Empty texts differ: an empty error demands that nothing was refused, an
// empty log checks nothing.
struct Case {
    const char* name;
    std::function<void(Probe&)> act;
    std::vector<std::string> calls;
    std::string error;  // the message of the refused operation, if any
    std::string log;    // a plain log line, if any
};

const std::vector<Case> kCases = {
    {"broadcast without listeners does nothing", [](Probe&) { EventCenter::Broadcast(FrameEventType::Update); }, {}, "", ""},
    {"listeners run in the order added",
     [](Probe& p) {
         EventCenter::AddListener(FrameEventType::CustomInit, &p, &Probe::OnNone);
         // The same listener is added a second time on purpose: duplicates are kept, and each is
         // called.
         EventCenter::AddListener(FrameEventType::CustomInit, &p, &Probe::OnNone);
         EventCenter::Broadcast(FrameEventType::CustomInit);
     },
     {"none", "none"}, "", ""},
    {"adding another shape is refused and the chain still works",
     [](Probe& p) {
         EventCenter::AddListener(FrameEventType::FrameWorkInit, &p, &Probe::OnNone);
         try {
             EventCenter::AddListener(FrameEventType::FrameWorkInit, &p, &Probe::OnBool);
         } catch (...) {
             // Broadcasting while the refusal is being handled shows that the first listener is
             // still registered; the rethrow then hands the message on to be compared.
             EventCenter::Broadcast(FrameEventType::FrameWorkInit);
             throw;
         }
     },
     {"none"}, "尝试为事件FrameWorkInit添加不同类型的委托，当前事件所对应委托是CallBack，要添加的委托类型为CallBack<bool>", ""},
    {"broadcasting the wrong shape calls nobody",
     [](Probe& p) {
         EventCenter::AddListener(EventType::UpdateDressTopFunctionUI, &p, &Probe::OnBool);
         // The event has a bool listener, and a broadcast without arguments is refused before
         // anyone is called.
         EventCenter::Broadcast(EventType::UpdateDressTopFunctionUI);
     },
     {}, "广播事件错误：事件UpdateDressTopFunctionUI对应的委托有不同类型", ""},
    {"broadcasting the listeners' shape calls them",
     [](Probe& p) {
         EventCenter::AddListener(EventType::UpdateDressTopFunctionUI, &p, &Probe::OnBool);
         EventCenter::Broadcast(EventType::UpdateDressTopFunctionUI, true);
     },
     {"bool:1"}, "", ""},
    {"an int is not a float",
     [](Probe& p) {
         EventCenter::AddListener(FrameEventType::OnAppBack, &p, &Probe::OnInt);
         // Types must match exactly: 2.5f is not converted to the listener's int but refused.
         EventCenter::Broadcast(FrameEventType::OnAppBack, 2.5f);
     },
     {}, "广播事件错误：事件OnAppBack对应的委托有不同类型", ""},
    {"removing the only listener drops the entry",
     [](Probe& p) {
         EventCenter::AddListener(FrameEventType::OnAppHome, &p, &Probe::OnNone);
         EventCenter::RemoveListener(FrameEventType::OnAppHome, &p, &Probe::OnNone);
         EventCenter::Broadcast(FrameEventType::OnAppHome);
         // The first removal emptied the event and dropped its entry, so this one finds no event
         // at all. That is logged and not thrown, which is why the row expects a log and no error.
         EventCenter::RemoveListener(FrameEventType::OnAppHome, &p, &Probe::OnNone);
     },
     {}, "", "移除监听错误：没有事件码OnAppHome"},
    {"added twice and removed once is called once",
     [](Probe& p) {
         EventCenter::AddListener(EventType::UpdateGoldText, &p, &Probe::OnNone);
         EventCenter::AddListener(EventType::UpdateGoldText, &p, &Probe::OnNone);
         EventCenter::RemoveListener(EventType::UpdateGoldText, &p, &Probe::OnNone);
         EventCenter::Broadcast(EventType::UpdateGoldText);
     },
     {"none"}, "", ""},
    {"removing another shape is refused",
     [](Probe& p) {
         EventCenter::AddListener(EventType::PkEnd, &p, &Probe::OnNone);
         // Unlike removing from an unknown event, asking an existing one for another shape throws.
         EventCenter::RemoveListener(EventType::PkEnd, &p, &Probe::OnInt);
     },
     {}, "移除监听错误：尝试为事件PkEnd移除不同类型的委托，当前委托类型为CallBack，要移除的委托类型为CallBack<int>", ""},
    {"same value in two enumerations are two events",
     [](Probe& p) {
         EventCenter::AddListener(EventType::OneSceondTimeUp, &p, &Probe::OnNone);
         // The two values are equal as numbers, so the table must also tell the enumerations
         // apart; mixing them up would make this int listener clash with the one above.
         EventCenter::AddListener(FrameEventType::OnMouseClickDown, &p, &Probe::OnInt);
         EventCenter::Broadcast(EventType::OneSceondTimeUp);
         EventCenter::Broadcast(FrameEventType::OnMouseClickDown, 7);
     },
     {"none", "int:7"}, "", ""},
    {"text literals reach string listeners",
     [](Probe& p) {
         EventCenter::AddListener(EventType::OpenUI, &p, &Probe::OnText);
         // The literal is a char array, yet it has to count as a std::string argument to match the
         // listener's shape.
         EventCenter::Broadcast(EventType::OpenUI, "DressPanel");
     },
     {"text:DressPanel"}, "", ""},
    {"two arguments",
     [](Probe& p) {
         EventCenter::AddListener(EventType::UpdateDressPanelUI, &p, &Probe::OnTwo);
         EventCenter::Broadcast(EventType::UpdateDressPanelUI, true, false);
     },
     {"two:10"}, "", ""},
};

class EventCenterCases : public EventCenterTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EventCenterCases, AddRemoveBroadcast) {
    const Case& c = GetParam();
    // The operations run inside this line, so the calls and logs checked below are already
    // complete.
    EXPECT_EQ(ErrorOf([&] { c.act(probe); }), c.error);
    EXPECT_EQ(calls, c.calls);
    if (!c.log.empty()) {
        EXPECT_TRUE(logs.Contains(c.log));
    }
}

// Rows are named by index because their descriptions contain spaces, which GoogleTest does not
// accept in test names.
INSTANTIATE_TEST_SUITE_P(Table, EventCenterCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EventCenterTest, RemovesTheLastOccurrence) {
    Probe other(calls, "b.");
    EventCenter::AddListener(FrameEventType::Update, &probe, &Probe::OnNone);
    EventCenter::AddListener(FrameEventType::Update, &other, &Probe::OnNone);
    EventCenter::AddListener(FrameEventType::Update, &probe, &Probe::OnNone);
    // The chain is probe, other, probe. Taking the last occurrence leaves "none" before "b.none";
    // taking the first would leave them the other way round.
    EventCenter::RemoveListener(FrameEventType::Update, &probe, &Probe::OnNone);
    EventCenter::Broadcast(FrameEventType::Update);
    EXPECT_EQ(calls, (std::vector<std::string>{"none", "b.none"}));
}

// A listener that changes the table during a broadcast changes later ones only.
struct Rewirer : engine::Object {
    // Both pointers must be set before the first broadcast, as OnNone uses them unchecked.
    Probe* victim = nullptr;
    Probe* newcomer = nullptr;
    void OnNone() {
        EventCenter::RemoveListener(FrameEventType::Update, victim, &Probe::OnNone);
        EventCenter::AddListener(FrameEventType::Update, newcomer, &Probe::OnNone);
    }
};

TEST_F(EventCenterTest, BroadcastCallsTheChainAsItWasAtTheStart) {
    Probe victim(calls, "victim."), newcomer(calls, "new.");
    Rewirer rewirer;
    rewirer.victim = &victim;
    rewirer.newcomer = &newcomer;
    EventCenter::AddListener(FrameEventType::Update, &rewirer, &Rewirer::OnNone);
    EventCenter::AddListener(FrameEventType::Update, &victim, &Probe::OnNone);
    // The chain at the start is rewirer, victim. The rewirer runs first and swaps victim for
    // newcomer, but this round still calls victim and not yet newcomer.
    EventCenter::Broadcast(FrameEventType::Update);
    EXPECT_EQ(calls, (std::vector<std::string>{"victim.none"}));
    calls.clear();
    // The rewirer has done its work; left in, it would change the table again during the next
    // round.
    EventCenter::RemoveListener(FrameEventType::Update, &rewirer, &Rewirer::OnNone);
    EventCenter::Broadcast(FrameEventType::Update);
    EXPECT_EQ(calls, (std::vector<std::string>{"new.none"}));
}

TEST_F(EventCenterTest, ADestroyedTargetIsSkippedAndDropped) {
    auto doomed = std::make_unique<Probe>(calls, "doomed.");
    EventCenter::AddListener(EventType::UpdateRedPoint, doomed.get(), &Probe::OnNone);
    EventCenter::AddListener(EventType::UpdateRedPoint, &probe, &Probe::OnNone);
    // The target dies while still registered, without a RemoveListener call.
    doomed.reset();
    EventCenter::Broadcast(EventType::UpdateRedPoint);
    EXPECT_EQ(calls, (std::vector<std::string>{"none"}));
    // The broadcast both skipped the dead target and removed its entry, so just the living probe
    // is counted.
    EXPECT_EQ(EventCenter::ListenerCount(EventType::UpdateRedPoint), 1u);
}

// Has no object to record into, so it proves that it was called by throwing.
void FreeListener(int value) { throw std::runtime_error("free " + std::to_string(value)); }

TEST_F(EventCenterTest, FreeFunctionsAreListenersWithTheirOwnIdentity) {
    EventCenter::AddListener(EventType::ChangeMainBg, &FreeListener);
    EXPECT_EQ(EventCenter::ListenerCount(EventType::ChangeMainBg), 1u);
    // A listener's fault reaches the caller's boundary.
    EXPECT_THROW(EventCenter::Broadcast(EventType::ChangeMainBg, 3), std::runtime_error);
    // The throw did not unregister the function, and its address is enough to find it again.
    EventCenter::RemoveListener(EventType::ChangeMainBg, &FreeListener);
    EXPECT_EQ(EventCenter::ListenerCount(EventType::ChangeMainBg), 0u);
}

}  // namespace

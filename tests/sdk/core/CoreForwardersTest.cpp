/*
 * Follows calls through CoreManager down to the simulated host and back: operations arrive as host
 * method calls with the right arguments, and host answers return as results. A second fixture
 * places a rectangle in the game's canvas to check the geometry the manager computes itself.
 * There, positions are turned into distances from the canvas's top left corner and compared with
 * the safe area the host reports in screen pixels.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/host/HostClassNames.h"
#include "sdk/core/CoreManager.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

using host::Value;
using Args = std::vector<Value>;

// The whole road of each call: manager, Android platform, bridge, SimHost.
class CoreForwardersTest : public SdkFixture {
protected:
    Kp::CoreManager& core() { return *Kp::CoreManager::Instance(); }
    // The handler gives the same value for any arguments and keeps its own copy. Setting it again
    // for a method replaces the old answer, which the loops below depend on.
    void Answer(const std::string& method, Value v) {
        host().SetHandler(method, [v](const auto&) { return v; });
    }
};

// One row of the forwarding table. An empty method means that the call must leave the journal
// untouched, and args is then not looked at.
struct ForwardCase {
    const char* operation;
    std::function<void(Kp::CoreManager&)> call;
    std::optional<std::string> method;  // nullopt: Android sends nothing
    Args args;
};

TEST_F(CoreForwardersTest, EachServiceReachesItsHostMethodWithItsArguments) {
    // Captured by reference in one of the rows, so it has to outlive the loop over them.
    const Kp::CoreBase::StringMap info{{"scene", "home"}};
    // Names can change on the way: SetLoginId arrives as setAccountId, GetAuthSwith as authState
    // and setIsShowLog as setLogFlag. Times are int64_t values because arguments must match in
    // type too, and a missing map is sent as an explicit null so the argument count stays at five.
    const std::vector<ForwardCase> cases = {
        {"SumbitRankData", [](auto& c) { c.SumbitRankData("u1", 3, 900, 20, 80); }, "sumbitRankData", {"u1", 3, 900, 20, 80}},
        {"SetGameName", [](auto& c) { c.SetGameName("Quenbrook"); }, "setGameName", {"Quenbrook"}},
        {"NotifyNotification", [&](auto& c) { c.NotifyNotification(4, "come back", int64_t{1767225600000}, 60, &info); },
         "notifyNotification", {4, "come back", int64_t{1767225600000}, 60, host::StringMap{{"scene", "home"}}}},
        {"NotifyNotification without a map",
         [](auto& c) { c.NotifyNotification(4, "come back", int64_t{1767225600000}, 60, nullptr); }, "notifyNotification",
         {4, "come back", int64_t{1767225600000}, 60, Value{}}},
        {"CancleNotification", [](auto& c) { c.CancleNotification(4); }, "cancleNotification", {4}},
        {"CancleNotificationAll", [](auto& c) { c.CancleNotificationAll(); }, std::nullopt, {}},
        {"CloseAccount", [](auto& c) { c.CloseAccount(); }, "closeAccount", {}},
        {"ReportIntegral", [](auto& c) { c.ReportIntegral("[]"); }, "reportIntegral", {"[]"}},
        {"InitMockConfig", [](auto& c) { c.InitMockConfig("a", "p", "k"); }, std::nullopt, {}},
        {"wordFilterUpdate", [](auto& c) { c.wordFilterUpdate(); }, "wordFilterUpdate", {}},
        {"wordFilter", [](auto& c) { c.wordFilter("hello"); }, "wordFilter", {"hello"}},
        {"openNewIntegralActivity", [](auto& c) { c.openNewIntegralActivity("{\"id\":1}"); }, "openNewIntegralActivity",
         {"{\"id\":1}"}},
        {"openNewIntegralActivityV3", [](auto& c) { c.openNewIntegralActivityV3("{}"); }, "openNewIntegralActivityV3", {"{}"}},
        {"getQuestionResState", [](auto& c) { c.getQuestionResState(); }, "getQuestionResState", {}},
        {"getSurveyResState", [](auto& c) { c.getSurveyResState(); }, "getSurveyResState", {}},
        {"setIsShowLog", [](auto& c) { c.setIsShowLog(true); }, "setLogFlag", {true}},
        {"setGameSystemUrl 2", [](auto& c) { c.setGameSystemUrl("https://gs.example", "2"); }, "setGameSystemUrl",
         {"https://gs.example/"}},
        {"setGameSystemUrl 2.5", [](auto& c) { c.setGameSystemUrl("https://gs.example/", "2.5"); }, "setGameSystemUrl",
         {"https://gs.example/", "2.5"}},
        {"setGameSystemUrl 10", [](auto& c) { c.setGameSystemUrl("https://gs.example", "10"); }, "setGameSystemUrl",
         {"https://gs.example/", "10"}},
        {"CloseAutoAlertUserAuth", [](auto& c) { c.CloseAutoAlertUserAuth(); }, std::nullopt, {}},
        {"RealNameAuthStart", [](auto& c) { c.RealNameAuthStart(); }, std::nullopt, {}},
        {"SetLoginId", [](auto& c) { c.SetLoginId("acc"); }, "setAccountId", {"acc"}},
        {"SetAuthForceClose", [](auto& c) { c.SetAuthForceClose(true); }, "setAuthForceClose", {true}},
        {"GetAuthSwith", [](auto& c) { c.GetAuthSwith(); }, "authState", {}},
        {"IdentityCardVerification", [](auto& c) { c.IdentityCardVerification("110101"); }, "identityCardVerification",
         {"110101"}},
        {"GrantedPermission", [](auto& c) { c.GrantedPermission("android.permission.CAMERA"); }, "grantedPermission",
         {"android.permission.CAMERA"}},
        {"GameHolidays", [](auto& c) { c.GameHolidays(); }, "gameHolidays", {}},
        {"SetServeTimeUrl", [](auto& c) { c.SetServeTimeUrl("https://t.example"); }, std::nullopt, {}},
        {"PullLaunchAppList", [](auto& c) { c.PullLaunchAppList("https://l.example"); }, "pullLaunchAppList",
         {"https://l.example"}},
        {"ReportAbTestAction", [](auto& c) { c.ReportAbTestAction("shop_open"); }, "reportAbTestAction", {"shop_open"}},
        {"SetDebug", [](auto& c) { c.SetDebug(false); }, "setDebug", {false}},
        {"openDeepLink", [](auto& c) { c.openDeepLink("app://x"); }, "openDeepLink", {"app://x"}},
        {"openZfbDp", [](auto& c) { c.openZfbDp(); }, "openZfbDp", {}},
    };
    for (const auto& c : cases) {
        // The fixture's own start may have called the host already, and earlier rows have, so the
        // journal is emptied before the call under test.
        host().ClearJournal();
        c.call(core());
        if (!c.method) {
            EXPECT_TRUE(host().journal().empty()) << c.operation << ": Android keeps the base's nothing";
            continue;
        }
        // Exactly one entry: an extra host call by the manager would fail here, and the ASSERT
        // guards the use of back() below.
        ASSERT_EQ(host().journal().size(), 1u) << c.operation;
        const auto& call = host().journal().back();
        EXPECT_EQ(call.className, host::kSdkBridgeClass) << c.operation;
        EXPECT_EQ(call.method, *c.method) << c.operation;
        EXPECT_EQ(call.args, c.args) << c.operation;
    }
}

TEST_F(CoreForwardersTest, ResultsComeBackFromTheHost) {
    Answer("wordFilter", std::string("h***o"));
    EXPECT_EQ(core().wordFilter("hello"), "h***o");
    // The state is answered as the enum's number and returned as a plain int: Loaded is 2, and
    // LoadFail below is 3.
    Answer("getQuestionResState", static_cast<int>(Kp::SurveyResState::Loaded));
    EXPECT_EQ(core().getQuestionResState(), 2);
    Answer("getSurveyResState", static_cast<int>(Kp::SurveyResState::LoadFail));
    EXPECT_EQ(core().getSurveyResState(), 3);
    Answer("authState", 1);
    EXPECT_EQ(core().GetAuthSwith(), 1);
    Answer("identityCardVerification", true);
    EXPECT_TRUE(core().IdentityCardVerification("110101"));
    Answer("grantedPermission", false);
    EXPECT_FALSE(core().GrantedPermission("p"));
    Answer("grantedPermission", true);
    EXPECT_TRUE(core().GrantedPermission("p"));

    struct Opened {
        int answer;
        bool opened;
    };
    // The host answers with a number, and only 1 counts as opened; 2 and -1 are false although
    // they are not zero.
    for (const Opened& o : std::vector<Opened>{{1, true}, {0, false}, {2, false}, {-1, false}}) {
        Answer("openDeepLink", o.answer);
        Answer("openZfbDp", o.answer);
        EXPECT_EQ(core().openDeepLink("app://x"), o.opened) << o.answer;
        EXPECT_EQ(core().openZfbDp(), o.opened) << o.answer;
    }
}

// A 200×100 rectangle with a centred pivot, placed by its anchored position
// in the game's main canvas.
class CoreGeometryTest : public CoreForwardersTest {
protected:
    engine::Node* Place(engine::Vec2 anchoredPosition) {
        // The expectation does not stop the test; it only reports that the game's canvas was not
        // found under this path.
        engine::Node* parent = game().find("CanvasRoot/Canvas");
        EXPECT_NE(parent, nullptr);
        auto* node = engine::Node::Create("probe", parent);
        // Both anchors and the pivot lie at the centre, so the size delta is the full size and the
        // anchored position is the offset of the probe's centre from the canvas's centre, with up
        // positive.
        node->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        node->SetPivot({0.5f, 0.5f});
        node->SetSizeDelta({200, 100});
        node->SetAnchoredPosition(anchoredPosition);
        return node;
    }
    // The node must lie under a canvas, since the result of FindRootCanvas is used without a null
    // test.
    engine::Rect CanvasRect(engine::Node* node) { return Kp::CoreManager::FindRootCanvas(node)->node()->rect(); }
    // Edges are given in screen pixels, with top and bottom counted from the top of the screen,
    // and sent as the text form the manager reads.
    void SafeArea(int left, int top, int right, int bottom) {
        Answer("getScreenSafeRect", Kp::SafeArea{left, top, right, bottom}.ToString());
    }
};

TEST_F(CoreGeometryTest, ARectangleIsMeasuredFromTheCanvasTopLeftCorner) {
    engine::Node* probe = Place({100, 200});
    ASSERT_NE(Kp::CoreManager::FindRootCanvas(probe), nullptr);
    const engine::Rect canvas = CanvasRect(probe);
    ASSERT_GT(canvas.w, 0);
    // Starting from -1, an output that was not written shows up as a wrong value.
    float x = -1, y = -1, w = -1, h = -1, ww = -1, wh = -1;
    ASSERT_TRUE(core().ConvertNativeParam(probe, x, y, w, h, ww, wh));
    EXPECT_FLOAT_EQ(w, 200);
    EXPECT_FLOAT_EQ(h, 100);
    EXPECT_FLOAT_EQ(ww, canvas.w);
    EXPECT_FLOAT_EQ(wh, canvas.h);
    // x and y give the probe's centre, not its corner. On a canvas of 1000 by 2000, the offset
    // (100, 200) gives x = 500 + 100 = 600 and y = 1000 - 200 = 800.
    EXPECT_FLOAT_EQ(x, canvas.w / 2 + 100) << "right of the centre";
    EXPECT_FLOAT_EQ(y, canvas.h / 2 - 200) << "up is less from the top";
    EXPECT_TRUE(SdkLogged("ConvertNativeParam: width:200"));

    // A node created without a parent has no canvas above it, so nothing can be measured; the 7
    // shows that a refused conversion writes nothing to x.
    auto* loose = engine::Node::Create("loose");
    x = 7;
    EXPECT_EQ(Kp::CoreManager::FindRootCanvas(loose), nullptr);
    EXPECT_FALSE(core().ConvertNativeParam(loose, x, y, w, h, ww, wh));
    EXPECT_FLOAT_EQ(x, 7) << "outputs are left alone without a canvas";
    EXPECT_FALSE(core().SafeAreaCheck(loose));
}

TEST_F(CoreGeometryTest, SafeAreaHoldsOnlyRectanglesWhollyInside) {
    const auto& screen = engine::Runtime::Current().screen();
    engine::Node* centre = Place({0, 0});
    const engine::Rect canvas = CanvasRect(centre);
    // The probe near the top: its top edge 10 canvas units below the canvas's.
    engine::Node* top = Place({0, canvas.h / 2 - 60});
    // The probe's centre is 60 below the canvas top and half its height is 50, which leaves the
    // 10. Multiplying by screen height over canvas height gives pixels: with 2000 against 1000 it
    // is 20. The cast drops less than a pixel, so the 2 pixel margins in the cases still fall on
    // the intended side.
    const int topEdgePx = static_cast<int>(10 * screen.height / canvas.h);
    struct Case {
        const char* what;
        engine::Node* probe;
        int left, top, right, bottom;
        bool inside;
    };
    // One edge over the limit is enough to fail. A band 20 pixels wide cuts off both sides of the
    // centred probe, and a bottom at half the screen cuts its lower half. Four zeros make an empty
    // area that holds nothing, so a missing answer is not taken as the whole screen.
    const std::vector<Case> cases = {
        {"whole screen", centre, 0, 0, screen.width, screen.height, true},
        {"no safe area answer", centre, 0, 0, 0, 0, false},
        {"notch over the top probe", top, 0, topEdgePx + 2, screen.width, screen.height, false},
        {"notch just above the top probe", top, 0, topEdgePx - 2, screen.width, screen.height, true},
        {"narrow sides", centre, screen.width / 2 - 10, 0, screen.width / 2 + 10, screen.height, false},
        {"bottom bar over the centre", centre, 0, 0, screen.width, screen.height / 2, false},
    };
    for (const auto& c : cases) {
        // The answer changes while the probes stay where they are, so the check must ask the host
        // again each time and not reuse an earlier area.
        SafeArea(c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(core().SafeAreaCheck(c.probe), c.inside) << c.what;
    }
}

}  // namespace
}  // namespace sdktest

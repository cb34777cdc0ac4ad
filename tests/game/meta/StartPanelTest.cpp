/*
 * Boots the game and checks the start screen by tapping it like a player. The debug entry is
 * present but hidden unless the gm option is set; when shown, it opens a panel whose buttons
 * change the state of other singletons. The last test taps the background twice and checks that
 * just one home screen opens and is reported.
 */
#include <gtest/gtest.h>

#include "game/dress/DressBodyData.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/engine/Node.h"
#include "platform/host/SimHost.h"
#include "tests/game/dress/GameFixture.h"

namespace {

class StartPanelTest : public dress_test::GameFixture {};

constexpr const char* kGMButton = "CanvasRoot/Canvas/StartPanel/GMButton";

// The debug panel sits on whichever layer the panel system gave it.
engine::Node* FindGMPanel(testing_support::GameHarness& h) {
    // Returns the first match in this order, or null if no layer has the panel, so callers must
    // check it.
    for (const char* layer : {"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips", "CanvasAD"})
        if (auto* n = h.find(std::string("CanvasRoot/") + layer + "/GMPanel")) return n;
    return nullptr;
}

TEST_F(StartPanelTest, TheDebugEntryIsHiddenUnlessTheBuildAsksForIt) {
    auto& h = Boot();
    h.advance(0.5);
    ASSERT_NE(h.find(kGMButton), nullptr);
    EXPECT_FALSE(h.find(kGMButton)->activeInHierarchy());
}

TEST_F(StartPanelTest, WithGmTheEntryOpensTheDebugPanelWhoseButtonsReachTheirOwners) {
    testing_support::HarnessOptions options;
    options.gm = true;
    auto& h = Boot(options);
    h.advance(0.5);
    h.tap(kGMButton);
    h.advance(0.5);
    engine::Node* panel = FindGMPanel(h);
    ASSERT_NE(panel, nullptr);
    const std::string path = panel->Path();

    EXPECT_FALSE(SpineManager::GetInstance().DisableAni);
    h.tap(path + "/List/SpinePause");
    EXPECT_TRUE(SpineManager::GetInstance().DisableAni);

    const bool before = DressBodyData::GetInstance().IsCleanAll;
    // Compared with the value read before the tap, because the starting state is not assumed here.
    h.tap(path + "/List/Clean");
    EXPECT_NE(DressBodyData::GetInstance().IsCleanAll, before);
}

TEST_F(StartPanelTest, ADoubleTapLeadsHomeOnce) {
    auto& h = Boot();
    h.advance(0.1);  // before the entry tweens end
    h.tap("CanvasRoot/Canvas/StartPanel/bg");
    // No time passes between the two taps, so the second arrives before the first has replaced the
    // screen.
    h.tap("CanvasRoot/Canvas/StartPanel/bg");
    h.advance(3);
    EXPECT_FALSE(h.logs().Contains(engine::LogLevel::Info, "Main is already opening"));
    EXPECT_EQ(h.find("CanvasRoot/Canvas/StartPanel"), nullptr);
    ASSERT_NE(h.find("CanvasRoot/Canvas/Main"), nullptr);
    int homes = 0;
    for (const auto& child : h.find("CanvasRoot/Canvas")->children()) homes += child->name() == "Main";
    EXPECT_EQ(homes, 1);
    int reported = 0;
    for (const auto& call : h.host().Calls("TJCustomEvent")) reported += call.args[0] == host::Value{std::string("app_home_show")};
    EXPECT_EQ(reported, 1);
}

}  // namespace

/*
 * Opens the GM panel and presses its buttons to check that each one acts through the callbacks
 * registered in GMActions. The fixture's plain fields stand in for the game's real gold, hearts,
 * tickets and switches, so a press shows up as a changed field.
 */
#include <gtest/gtest.h>

#include "framework/save/SettingsStore.h"
#include "framework/ui/GMActions.h"
#include "framework/ui/GMPanel.h"
#include "framework/ui/GardenTools.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tests/framework/panels/PanelFixture.h"

namespace {

// The owners the game registers, as fakes.
class GMPanelTest : public panels_test::PanelFixture {
protected:
    GMPanelTest() {
        // These callbacks capture the fixture, so the destructor drops the GMActions instance
        // before the fields they write to are gone.
        auto& gm = GMActions::Instance();
        gm.addGold = [this](int d) { gold += d; };
        gm.addHearts = [this](int d) { hearts += d; };
        gm.addTickets = [this](int d) { tickets += d; };
        gm.pauseSpine = [this] { paused = true; };
        gm.isCleanAll = [this] { return cleanAll; };
        gm.setCleanAll = [this](bool on) { cleanAll = on; };
        controller().Open("GMPanel");
        AdvanceTo(1);
    }
    ~GMPanelTest() override {
        GMActions::SetInstance(nullptr);
        GardenTools::SetInstance(nullptr);
    }
    void Tap(const std::string& button) {
        engine::Node* n = Find("CanvasRoot/Canvas/GMPanel/List/" + button);
        // A failed ASSERT leaves only this helper, not the calling test, so the test goes on with
        // the button unpressed.
        ASSERT_NE(n, nullptr) << button;
        n->GetComponent<engine::Button>()->Press();
    }
    // Looks the label up on every call, because closing and reopening the panel builds new nodes
    // and an old pointer would dangle.
    std::string CleanText() { return Find("CanvasRoot/Canvas/GMPanel/List/Clean/Text")->GetComponent<engine::Text>()->text(); }

    int gold = 800, hearts = 0, tickets = 0;
    bool paused = false, cleanAll = false;
};

TEST_F(GMPanelTest, ButtonsChangeValuesThroughTheirOwners) {
    ASSERT_NE(Registered("GMPanel"), nullptr);
    // The default is 0, so a 1 can only come from the stored key.
    EXPECT_EQ(TZ::SettingsStore::Instance().GetInt("OpenGM", 0), 1);
    Tap("GoldSub");
    Tap("GoldSub");
    // Each press takes 99999: 800 - 2 * 99999 = -199198. The panel does not stop at zero.
    EXPECT_EQ(gold, -199198);
    Tap("GoldAdd");
    EXPECT_EQ(gold, -99199);
    Tap("LeafAdd");
    Tap("LeafAdd");
    Tap("LeafSub");
    EXPECT_EQ(hearts, 99999);
    Tap("TicketAdd");
    EXPECT_EQ(tickets, 999);
    Tap("SpinePause");
    EXPECT_TRUE(paused);
    Tap("UnLockABTestToA");
    Tap("AIBtn");
    // The two buttons just pressed must leave gold where it was.
    EXPECT_EQ(gold, -99199);
}

TEST_F(GMPanelTest, CleanSwitchShowsTheCurrentState) {
    engine::Node* clean = Find("CanvasRoot/Canvas/GMPanel/List/Clean");
    EXPECT_EQ(CleanText(), "重置时清除所有spine: 关闭");
    Tap("Clean");
    EXPECT_TRUE(cleanAll);
    EXPECT_EQ(CleanText(), "重置时清除所有spine: 开启");
    // Green marks the switch as on.
    EXPECT_EQ(clean->GetComponent<engine::Image>()->color, (engine::Color{0, 1, 0, 1}));
    Tap("Close");
    AdvanceTo(3);
    EXPECT_EQ(Registered("GMPanel"), nullptr);
    controller().Open("GMPanel");
    AdvanceTo(4);
    EXPECT_EQ(CleanText(), "重置时清除所有spine: 开启") << "built again from the owner's state";
}

TEST_F(GMPanelTest, MissingActionIsLoggedNotFatal) {
    engine::LogCapture logs;
    // With the callback emptied, a press must log the action's name instead of calling nothing.
    GMActions::Instance().addGold = nullptr;
    Tap("GoldAdd");
    EXPECT_TRUE(logs.Contains("GM action not registered: addGold"));
}

}  // namespace

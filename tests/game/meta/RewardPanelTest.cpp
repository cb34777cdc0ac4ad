// The reward pop-up as a player meets it: what each kind shows, what the
// confirmation pays, and pop-ups that arrive while one is on screen.
#include <gtest/gtest.h>

#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "game/contest/PKData.h"
#include "game/dress/DressData.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/RewardPanel.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tests/game/dress/GameFixture.h"

namespace {

constexpr const char* kPanel = "CanvasRoot/CanvasWindows/RewardPanel";

class RewardPanelTest : public dress_test::GameFixture {
protected:
    void TearDown() override {
        dress_test::GameFixture::TearDown();
        // The contest kind's test sets isPlayerWin on this shared object. Dropping the instance
        // after each test keeps that value out of the next one.
        PKData::SetInstance(nullptr);
    }
    testing_support::GameHarness& Start() {
        auto& h = Boot();
        h.advance(0.5);
        return h;
    }
    void Open(const TZ::PanelParams& para) {
        TZ::PanelController::Instance().Open("RewardPanel", para);
        game->advance(0.5);
    }
    void Confirm() {
        game->tap(std::string(kPanel) + "/bg/yesBtn");
        game->advance(1);
    }
    // A missing node gives a text no label uses, so a failed comparison tells it apart from an
    // empty label. A node that does exist must carry a Text, since only the node is checked for
    // null.
    std::string TextAt(const std::string& child) {
        engine::Node* n = game->find(std::string(kPanel) + "/" + child);
        return n ? n->GetComponent<engine::Text>()->text() : "<missing>";
    }
    // Asks for activity in the whole hierarchy, so a child that is itself switched on but sits
    // under a hidden parent counts as not shown.
    bool Shown(const std::string& child) {
        engine::Node* n = game->find(std::string(kPanel) + "/" + child);
        return n && n->activeInHierarchy();
    }
    // Reads the saved balance, not the one CurrencyData holds. With nothing saved yet it gives
    // 800, the base of the sums in these tests.
    static int Gold() { return TZ::LocalDataManager::Instance().ReadGlobleData("Orvik_GoldNum", 800); }
};

TEST_F(RewardPanelTest, TwoPopUpsInARowBothPayInTheirOrder) {
    Start();
    Open({RewardType::Gold, 300});
    // Opened while the first pop-up is still on screen, so it has to wait. Had it replaced the
    // first, the amount below would read 150 instead of 300.
    Open({RewardType::FreeGold, 150});
    EXPECT_EQ(TextAt("bg/goldBan/Text"), "300");
    EXPECT_EQ(TextAt("bg/yesBtn/Text"), "Claim");
    EXPECT_EQ(TextAt("bg/title/Text"), "Congratulations");
    Confirm();
    // 800 + 300. The waiting 150 is added only by its own confirmation, which gives 1250.
    EXPECT_EQ(Gold(), 1100);
    ASSERT_TRUE(Shown("bg/goldBan"));
    EXPECT_EQ(TextAt("bg/goldBan/Text"), "150");
    Confirm();
    EXPECT_EQ(Gold(), 1250);
    EXPECT_EQ(game->find(kPanel), nullptr);
}

TEST_F(RewardPanelTest, GoldPictureGrowsWithTheAmount) {
    // The pairs sit on both sides of each limit: 499 and 500, 999 and 1000, 1999 and 2000. An
    // amount equal to a limit already takes the larger picture.
    const std::pair<int, const char*> cases[] = {{0, "gold1"}, {499, "gold1"}, {500, "gold2"}, {999, "gold2"},
                                                 {1000, "gold3"}, {1999, "gold3"}, {2000, "gold4"}};
    for (auto [gold, name] : cases) EXPECT_STREQ(RewardPanel::GoldSpriteName(gold), name) << gold;
    Start();
    Open({RewardType::BigGold, 2000});
    auto* image = game->find(std::string(kPanel) + "/bg/goldBan/spr")->GetComponent<engine::Image>();
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name, "gold4");
}

TEST_F(RewardPanelTest, DressRowsSizeTheBackgroundAndTheContestRowEmptiesItsList) {
    Start();
    // Nine ids joined by '#' must become nine children of pkDressBan and a background 1000 high.
    // The two contest dresses further down need only 700.
    Open({RewardType::DressArr, std::string("71000201#71000202#71000203#71000301#71000302#71000303#71000401#71000402#71000403")});
    EXPECT_EQ(game->find(std::string(kPanel) + "/bg")->sizeDelta().y, 1000);
    EXPECT_EQ(game->find(std::string(kPanel) + "/bg/pkDressBan")->children().size(), 9u);
    EXPECT_EQ(TextAt("bg/yesBtn/Text"), "Collect all");
    Confirm();
    EXPECT_EQ(Gold(), 800);  // dresses pay no gold

    DressData::GetInstance().PKNewList = {71000201, 71000202};
    Open({RewardType::PKDressReward});
    EXPECT_EQ(game->find(std::string(kPanel) + "/bg")->sizeDelta().y, 700);
    EXPECT_EQ(game->find(std::string(kPanel) + "/bg/pkDressBan")->children().size(), 2u);
    // Checked before Confirm, because it is the opening that empties the list. That is why the
    // same kind opened again below shows no dress at all.
    EXPECT_TRUE(DressData::GetInstance().PKNewList.empty());
    Confirm();
    Open({RewardType::PKDressReward});
    EXPECT_TRUE(game->find(std::string(kPanel) + "/bg/pkDressBan")->children().empty());
}

TEST_F(RewardPanelTest, EachKindPaysWhatItSaysOnlyOnConfirmation) {
    Start();
    // For this kind the dress id comes first and the gold second. Confirming pays the 120 gold,
    // 800 to 920, and leaves the dress to whoever opened the pop-up.
    Open({RewardType::GoldAndDress, 71000204, 120});
    EXPECT_TRUE(Shown("bg/dressAndgold/goldBg"));
    EXPECT_EQ(TextAt("bg/dressAndgold/goldBg/Text"), "120");
    EXPECT_FALSE(DressData::GetInstance().GetDressForUnlock(71000204));  // the opener unlocks it
    Confirm();
    EXPECT_EQ(Gold(), 920);

    // The contest kind queues the gold for the roll-up instead of paying it.
    PKData::GetInstance().isPlayerWin = true;
    Open({RewardType::GoldForPKEnd, 95, 10});
    Confirm();
    EXPECT_EQ(Gold(), 920);
    EXPECT_EQ(CurrencyData::GetInstance().addGold, 95);
    EXPECT_TRUE(game->logs().Contains("胜利加分"));

    // Closed any other way, the pop-up pays nothing.
    Open({RewardType::Gold, 500});
    // Closing through the controller skips the confirm button. Had the 500 been paid, the balance
    // would be 1420.
    TZ::PanelController::Instance().Close("RewardPanel");
    game->advance(1);
    EXPECT_EQ(Gold(), 920);
    EXPECT_EQ(game->find(kPanel), nullptr);
}

// The game's screens pay with the claim and open the pop-up marked paid:
// it shows the gold and confirming adds nothing, whatever the kind.
TEST_F(RewardPanelTest, APopUpMarkedPaidShowsTheGoldAndConfirmingAddsNothing) {
    Start();
    // The paid mark is the last parameter, after the amount. It is therefore the third entry for
    // the plain gold kinds and the fourth for GoldAndDress, which has a dress id before its gold.
    const std::pair<TZ::PanelParams, const char*> cases[] = {
        {{RewardType::Gold, 300, RewardPanel::kPaid}, "bg/goldBan/Text"},
        {{RewardType::FreeGold, 150, RewardPanel::kPaid}, "bg/goldBan/Text"},
        {{RewardType::GoldForGrowthReward, 200, RewardPanel::kPaid}, "bg/goldBan/Text"},
        {{RewardType::SmallGold, 1000, RewardPanel::kPaid}, "bg/goldBan/Text"},
        {{RewardType::GoldAndDress, 71000204, 500, RewardPanel::kPaid}, "bg/dressAndgold/goldBg/Text"},
    };
    for (const auto& [para, amountText] : cases) {
        Open(para);
        // Puts the amount on screen into any failure message, which tells the cases apart. It has
        // to run after Open, when the label exists.
        SCOPED_TRACE(TextAt(amountText));
        EXPECT_NE(TextAt(amountText), "0");
        Confirm();
        // The balance stays at 800 through all the passes, so no case depends on the ones before
        // it.
        EXPECT_EQ(Gold(), 800);
        EXPECT_EQ(game->find(kPanel), nullptr);
    }
}

}  // namespace

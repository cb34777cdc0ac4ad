// The two pop-ups of a received pet: its card, then its greeting and extra
// reward, paid once.
#include <gtest/gtest.h>

#include "framework/panels/PanelController.h"
#include "framework/utils/Tools.h"
#include "game/dress/DressData.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/PetManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Text.h"
#include "platform/savefile/SaveFile.h"
#include "tests/game/contest/ContestFixture.h"

namespace contest_test {
namespace {

constexpr const char* kInfo = "CanvasRoot/CanvasWindows/PetInfoPanel/bg/";
constexpr const char* kReceive = "CanvasRoot/CanvasWindows/ReceivePetPanel/bg/";

class PetPanels : public ContestFixture {
protected:
    void SetUp() override {
        ContestFixture::SetUp();
        BootContest();
    }
    // As the dress-end reward and the lucky wheel do.
    void Receive(int petId) {
        // The unlock comes before the card opens, and the reward is paid by the time this helper
        // returns: the stored-reward test reads the new gold from disk straight after it, with no
        // button tapped.
        PetManager::GetInstance().UnlockPet(petId);
        TZ::PanelController::Instance().Open("PetInfoPanel", {petId});
        game->step(2);
    }
    std::string TextOf(const std::string& path) const {
        engine::Node* node = game->find(path);
        EXPECT_NE(node, nullptr) << path;
        // EXPECT_NE records a missing node but lets the test run on, so the null check is still
        // needed here. A missing node and a node without a Text both read as an empty string.
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "";
    }
    static bool IsOpen(const char* panel) { return TZ::PanelController::Instance().Find(panel) != nullptr; }
    // Card OK, then greeting OK.
    void ConfirmBoth() {
        game->tap(std::string(kInfo) + "SureBtn");
        game->advance(0.5);
        // A failed ASSERT leaves only this helper, not the test that called it, and it needs the
        // helper to return void.
        ASSERT_FALSE(IsOpen("PetInfoPanel"));
        ASSERT_TRUE(IsOpen("ReceivePetPanel"));
        game->tap(std::string(kReceive) + "SureBtn");
        game->step(2);
        EXPECT_FALSE(IsOpen("ReceivePetPanel"));
    }
};

TEST_F(PetPanels, TheCardShowsThePetThenTheGreetingPaysItsGold) {
    Receive(1);
    EXPECT_EQ(TextOf(std::string(kInfo) + "NameTxt"), "Mochi");
    EXPECT_EQ(TextOf(std::string(kInfo) + "DateTxt"), "2026.01.01");
    EXPECT_EQ(TextOf(std::string(kInfo) + "AgeTxt"), TZ::Tools::GetLanguage(14111));
    EXPECT_EQ(TextOf(std::string(kInfo) + "Name"), TZ::Tools::GetLanguage(14011));
    EXPECT_EQ(TextOf(std::string(kInfo) + "SureBtn/Text"), TZ::Tools::GetLanguage(10078));
    game->tap(std::string(kInfo) + "SureBtn");
    game->advance(0.5);
    EXPECT_EQ(TextOf(std::string(kReceive) + "DialogTxt"), TZ::Tools::GetLanguage(14131));
    EXPECT_EQ(TextOf(std::string(kReceive) + "GiftTxt"), TZ::Tools::GetLanguage(14141));
    EXPECT_NE(game->find(std::string(kReceive) + "PetNode/PetItem/Spine"), nullptr);
    game->tap(std::string(kReceive) + "SureBtn");
    game->step(2);
    EXPECT_TRUE(IsOpen("RewardPanel"));  // 200 gold through the reward pop-up
}

TEST_F(PetPanels, APetReceivedTwiceKeepsItsFirstDateAndPaysOnce) {
    Receive(2);  // reward: dress 71000604
    ConfirmBoth();
    EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(71000604));
    EXPECT_TRUE(IsOpen("RewardPanel"));
    // Closed here so that the last check of the test can only see a pop-up opened by the second
    // receipt.
    TZ::PanelController::Instance().Close("RewardPanel");
    game->step(2);

    // Three days on, a date written anew would read 2026.01.04, so the unchanged 2026.01.01 below
    // shows that the first one was kept.
    game->clock().AdvanceSeconds(3 * 86400);
    Receive(2);
    EXPECT_EQ(TextOf(std::string(kInfo) + "DateTxt"), "2026.01.01");
    ConfirmBoth();
    EXPECT_FALSE(IsOpen("RewardPanel"));
}

// A pet's extra reward is stored with the pet itself: a run killed before
// its pop-ups are confirmed keeps it, and confirming adds nothing.
TEST_F(PetPanels, APetsRewardIsStoredWithThePetAndItsPopUpsOnlyShowIt) {
    const struct {
        int petId;
        int gold;   // the reward's gold
        int dress;  // the reward's dress, 0 when none
    } cases[] = {{1, 200, 0}, {2, 0, 71000604}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.petId);
        // Read anew for each pet, because the first case raises the balance by 200 and the second
        // must start from that sum.
        const int before = CurrencyData::GetInstance().GoldNum();
        Receive(c.petId);
        // Opened on the file itself before any pop-up is confirmed, so the gold has to be on disk
        // already and not just in memory. The 800 below is the fallback for a save without the
        // key.
        const savefile::SaveFile stored(game->dataDir() / "GlobleData" / "GlobleData.es3");
        EXPECT_EQ(stored.Read<int>("Orvik_GoldNum", 800), before + c.gold);
        if (c.dress) {
            EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(c.dress));
        }
        ConfirmBoth();
        ASSERT_TRUE(IsOpen("RewardPanel"));
        // Confirming also takes the pop-up off the screen before the next pet's card opens.
        game->tap("CanvasRoot/CanvasWindows/RewardPanel/bg/yesBtn");
        game->advance(1);
        // The same sum as before the confirmation. A second payment would leave pet 1 at before +
        // 400.
        EXPECT_EQ(CurrencyData::GetInstance().GoldNum(), before + c.gold);
    }
}

TEST_F(PetPanels, APetWithoutARewardClosesWithoutAPopUpAndItsScaleEnlargesBothViews) {
    Receive(3);  // Clover: no reward, scale 1.2
    // The card scales its PetItem node while the greeting scales the PetNode around its item, so
    // each view is checked on a different node.
    EXPECT_FLOAT_EQ(game->find(std::string(kInfo) + "PetItem")->localScale().x, 1.2f);
    // ConfirmBoth can't be used here, because the greeting has to be measured while it is still
    // open.
    game->tap(std::string(kInfo) + "SureBtn");
    game->advance(0.5);
    EXPECT_FLOAT_EQ(game->find(std::string(kReceive) + "PetNode")->localScale().y, 1.2f);
    game->tap(std::string(kReceive) + "SureBtn");
    game->step(2);
    EXPECT_FALSE(IsOpen("ReceivePetPanel"));
    EXPECT_FALSE(IsOpen("RewardPanel"));
}

}  // namespace
}  // namespace contest_test

// The lucky wheel: the opening spins, the draw's rules, ticket and video
// spins with their daily waits, and the prize paid once.
#include <gtest/gtest.h>

#include <set>

#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "framework/ui/GMActions.h"
#include "framework/utils/Tools.h"
#include "game/dress/DressData.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/DressRewardPool.h"
#include "game/meta/GuideData.h"
#include "game/meta/GuideManager.h"
#include "game/meta/LocalTicks.h"
#include "game/meta/LuckyWheelManager.h"
#include "game/meta/LuckyWheelPanel.h"
#include "game/meta/guide/GuideBase.h"
#include "game/meta/PetManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Text.h"
#include "tests/game/dress/GameFixture.h"

namespace {

constexpr const char* kBg = "CanvasRoot/CanvasWindows/LuckyWheelPanel/bg/";

class LuckyWheelTest : public dress_test::GameFixture {
protected:
    static LuckyWheelManager& wheel() { return LuckyWheelManager::GetInstance(); }
    static LuckyWheelData& data() { return wheel().LuckyWheelData; }
    static bool IsOpen(const char* panel) { return TZ::PanelController::Instance().Find(panel) != nullptr; }
    static LuckyWheelPanel* Panel() {
        return dynamic_cast<LuckyWheelPanel*>(TZ::PanelController::Instance().Find("LuckyWheelPanel"));
    }
    void OpenWheel() {
        TZ::PanelController::Instance().Open("LuckyWheelPanel");
        game->advance(0.5);
        ASSERT_NE(Panel(), nullptr);
    }
    static bool ShowsText(engine::Node* node, const std::string& value) {
        if (!node || !node->activeInHierarchy()) return false;
        if (auto* text = node->GetComponent<engine::Text>(); text && text->text() == value) return true;
        for (const auto& child : node->children())
            if (ShowsText(child.get(), value)) return true;
        return false;
    }
    std::string TextOf(const std::string& path) const {
        engine::Node* node = game->find(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<missing " + path + ">";
    }
    // The prize pop-ups, confirmed one after the other.
    void ClosePopUps() {
        for (int i = 0; i < 6; ++i) {
            if (IsOpen("PetInfoPanel")) game->tap("CanvasRoot/CanvasWindows/PetInfoPanel/bg/SureBtn");
            else if (IsOpen("ReceivePetPanel")) game->tap("CanvasRoot/CanvasWindows/ReceivePetPanel/bg/SureBtn");
            else if (IsOpen("RewardPanel")) game->tap("CanvasRoot/CanvasWindows/RewardPanel/bg/yesBtn");
            else return;
            game->advance(0.6);
        }
    }
    // A spin by `button` to its end; the paid slot's row (a copy).
    LuckyWheelJsonObject Spin(const char* button) {
        game->tap(std::string(kBg) + button);
        game->step(3);  // a video answers on a later frame
        EXPECT_TRUE(Panel()->Turning);
        LuckyWheelItem* paid = Panel()->curReward;
        EXPECT_NE(paid, nullptr);
        LuckyWheelJsonObject row = paid ? paid->Data : LuckyWheelJsonObject{};
        const int index = paid ? paid->Index : -1;
        game->advance(LuckyWheelPanel::kSpinSeconds);
        EXPECT_FALSE(Panel()->Turning);
        // The paid slot stops under the pointer.
        if (index >= 0) {
            engine::Node* slot = Panel()->WheelItems[static_cast<size_t>(index)].transform.get();
            engine::Node* pointer = game->find(std::string(kBg) + "pointer");
            const engine::Vec2 s = slot->TransformPoint({0, 0}), p = pointer->TransformPoint({0, 0});
            EXPECT_NEAR(s.x, p.x, 1.0) << "slot " << index;
            EXPECT_LT(s.y, p.y);
        }
        return row;
    }
};

TEST_F(LuckyWheelTest, ANewPlayersFirstFourSpinsPayGoldAndTheFifthThePetWhoseSlotThenConverts) {
    Boot();
    for (int i = 0; i < 5; ++i) wheel().AddTickets();
    OpenWheel();
    EXPECT_EQ(TextOf("CanvasRoot/CanvasWindows/LuckyWheelPanel/TicketBtn/Num"), "5");
    EXPECT_EQ(TextOf(std::string(kBg) + "Tips"), "5 more spins to win a pet!");
    for (int spin = 1; spin <= 4; ++spin) {
        SCOPED_TRACE(testing::Message() << "spin " << spin);
        const int goldBefore = CurrencyData::GetInstance().goldNum;
        const LuckyWheelJsonObject paid = Spin("NormalBtn");
        ASSERT_EQ(paid.RewardType, LuckyWheelRewardType::Gold);
        // Granted with the draw and saved; the pop-up only shows it.
        EXPECT_EQ(CurrencyData::GetInstance().goldNum, goldBefore + paid.Rewards);
        EXPECT_EQ(TZ::LocalDataManager::Instance().ReadGlobleData("Orvik_GoldNum", 0), goldBefore + paid.Rewards);
        EXPECT_TRUE(IsOpen("RewardPanel"));
        ClosePopUps();
        EXPECT_EQ(CurrencyData::GetInstance().goldNum, goldBefore + paid.Rewards);
        const std::string left = spin == 4 ? "1 more spin" : std::to_string(5 - spin) + " more spins";
        EXPECT_EQ(TextOf(std::string(kBg) + "Tips"), left + " to win a pet!");
    }
    ASSERT_FALSE(PetManager::GetInstance().CheckUnlockPet(2));
    const LuckyWheelJsonObject pet = Spin("NormalBtn");
    EXPECT_EQ(pet.RewardType, LuckyWheelRewardType::Pet);
    EXPECT_EQ(pet.Rewards, 2);
    EXPECT_TRUE(PetManager::GetInstance().CheckUnlockPet(2));
    EXPECT_TRUE(IsOpen("PetInfoPanel"));
    EXPECT_EQ(TextOf(std::string(kBg) + "Tips"), "");
    EXPECT_EQ(data().Ticket, 0);
    EXPECT_EQ(data().GoldTimes, 0);
    // The pet slot now shows and pays its conversion: 300 gold.
    const LuckyWheelItem& slot = Panel()->WheelItems[3];
    EXPECT_EQ(slot.Data.ID, 9);
    EXPECT_TRUE(game->find(std::string(kBg) + "Reward/Item3/Gold")->activeSelf());
    EXPECT_FALSE(game->find(std::string(kBg) + "Reward/Item3/Pet")->activeSelf());
    EXPECT_EQ(TextOf(std::string(kBg) + "Reward/Item3/Gold/Text"), "300");
    ClosePopUps();

    // Everything was saved with the spins.
    Restart();
    EXPECT_EQ(data().TotalTimes, 5);
    EXPECT_EQ(data().Ticket, 0);
    OpenWheel();
    EXPECT_EQ(Panel()->WheelItems[3].Data.ID, 9);
}

// The draw over the shipped wheel with the state set up per case; many
// seeded draws per case, each from the same starting state.
TEST_F(LuckyWheelTest, TheDrawKeepsTheOpeningTheGoldCapAndThePoolRule) {
    using T = LuckyWheelRewardType;
    struct Case {
        const char* name;
        int totalTimes, goldTimes;
        bool petOwned, poolUsedUp;
        std::set<T> allowed;
    };
    const std::vector<Case> cases = {
        {"opening spins pay gold", 0, 0, false, false, {T::Gold}},
        {"the fifth pays pet 2", 4, 4, false, false, {T::Pet}},
        {"the fifth with pet 2 owned draws as usual", 4, 4, true, false, {T::Dress, T::Pet}},
        {"four golds in a row stop gold", 9, 4, false, false, {T::Dress, T::Pet}},
        {"three golds in a row still allow gold", 9, 3, false, false, {T::Gold, T::Dress, T::Pet}},
        {"a used-up pool stops dresses", 9, 0, false, true, {T::Gold, T::Pet}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh player per case: draws unlock pool dresses.
        game.reset();
        dress_test::ResetGameState();
        Boot();
        auto& dress = DressData::GetInstance();
        if (c.petOwned) PetManager::GetInstance().UnlockPet(2);
        if (c.poolUsedUp)
            while (int id = DressRewardPool::GetInstance().GetDressRewardFormPool(2)) {
                if (id < 0) break;
                dress.SaveUnlockDressItem(id);
            }
        std::vector<LuckyWheelItem> items;
        for (int id : wheel().WheelOrders)
            if (items.size() < 8) items.emplace_back(nullptr, *wheel().GetData(id));
        std::set<T> seen;
        // Fewer draws than the pool holds dresses, so it lasts the case.
        for (int draw = 0; draw < 10; ++draw) {
            data().TotalTimes = c.totalTimes;
            data().GoldTimes = c.goldTimes;
            LuckyWheelItem* won = wheel().GetRewardItem(items);
            ASSERT_NE(won, nullptr);
            seen.insert(won->Data.RewardType);
            EXPECT_TRUE(c.allowed.count(won->Data.RewardType)) << "row " << won->Data.ID;
            EXPECT_EQ(data().TotalTimes, c.totalTimes + 1);
            EXPECT_EQ(data().GoldTimes, won->Data.RewardType == T::Gold ? c.goldTimes + 1 : 0);
            if (won->Data.RewardType == T::Dress) { EXPECT_GT(wheel().RandomDressId, 0); }
            // Once pet 2 is owned the fifth spin is an ordinary one.
            if (won->Data.RewardType == T::Pet && won->Data.Rewards == 2) break;
        }
        if (c.allowed.size() == 1) { EXPECT_EQ(seen, c.allowed); }
    }
}

TEST_F(LuckyWheelTest, VideoSpinsFollowTheDailyWaitsAndANewDayOrAClockSetBackGivesThemBack) {
    Boot();
    data().TotalTimes = 5;  // past the opening
    OpenWheel();
    const std::string count = std::string(kBg) + "ADBtn/ad";
    const std::string wait = std::string(kBg) + "ADBtn/time";
    EXPECT_EQ(TextOf(count + "/times"), "0/4");
    auto reopen = [this] {
        TZ::PanelController::Instance().Close("LuckyWheelPanel");
        game->advance(0.5);
        OpenWheel();
    };
    for (int n = 1; n <= 2; ++n) {
        Spin("ADBtn");
        ClosePopUps();
    }
    // The label was refreshed when the request was accepted, before the
    // video: it still counts one.
    EXPECT_EQ(TextOf(count + "/times"), "1/4");
    // Opening the screen again shows the 300 s wait before the third.
    reopen();
    ASSERT_TRUE(game->find(wait)->activeSelf());
    game->tap(std::string(kBg) + "ADBtn");
    game->step(3);
    EXPECT_FALSE(Panel()->Turning);
    // 200 s left: the countdown reads it and follows every second.
    const int64_t left = wheel().NextAdTicks() - LocalTicks::Now();
    game->clock().AdvanceSeconds(static_cast<double>(left) / LocalTicks::kPerSecond - 200);
    Panel()->UpdateCoundDown();
    EXPECT_EQ(TextOf(wait), "03:20");
    game->advance(1.0);
    EXPECT_EQ(TextOf(wait), "03:19");
    game->clock().AdvanceSeconds(199);
    game->advance(1.0);
    EXPECT_FALSE(game->find(wait)->activeSelf());
    EXPECT_TRUE(game->find(count)->activeSelf());
    EXPECT_EQ(TextOf(count + "/times"), "2/4");
    Spin("ADBtn");
    ClosePopUps();
    // The fourth waits 600 s.
    reopen();
    EXPECT_TRUE(game->find(wait)->activeSelf());
    game->clock().AdvanceSeconds(600);
    game->advance(1.0);
    EXPECT_EQ(TextOf(count + "/times"), "3/4");
    Spin("ADBtn");
    ClosePopUps();
    EXPECT_EQ(data().AdTimes, 4);
    // A fifth is refused with the toast.
    game->tap(std::string(kBg) + "ADBtn");
    game->step(3);
    EXPECT_FALSE(Panel()->Turning);
    EXPECT_TRUE(ShowsText(game->find("CanvasRoot/CanvasTips"), TZ::Tools::GetLanguage(14036)));
    EXPECT_EQ(data().AdTimes, 4);

    // Midnight passes: showing the screen again gives four more.
    TZ::PanelController::Instance().Close("LuckyWheelPanel");
    game->advance(0.5);
    game->clock().AdvanceSeconds(24 * 3600);
    OpenWheel();
    EXPECT_EQ(TextOf(count + "/times"), "0/4");
    Spin("ADBtn");
    ClosePopUps();

    // The clock set back before that spin: the spins come back rather
    // than wait for the clock to catch up.
    TZ::PanelController::Instance().Close("LuckyWheelPanel");
    game->advance(0.5);
    game->clock().AdvanceSeconds(-3600);
    OpenWheel();
    EXPECT_EQ(data().AdTimes, 0);
    EXPECT_EQ(TextOf(count + "/times"), "0/4");
}

// The "?" opens the tip; a second tap on it, or a tap on the tip, closes it.
TEST_F(LuckyWheelTest, TheTipOpensOnTheQuestionMarkAndClosesOnASecondTapOrOnItself) {
    Boot();
    OpenWheel();
    engine::Node* tip = game->find(std::string(kBg) + "tipWindow");
    ASSERT_NE(tip, nullptr);
    struct Tap {
        const char* on;
        float scale;  // of the tip afterwards
    };
    for (Tap t : {Tap{"tipBtn", 1}, Tap{"tipBtn", 0}, Tap{"tipBtn", 1}, Tap{"tipWindow", 0}, Tap{"tipBtn", 1}}) {
        SCOPED_TRACE(t.on);
        game->tap(std::string(kBg) + t.on);
        game->advance(0.3);
        EXPECT_FLOAT_EQ(tip->localScale().x, t.scale);
    }
}

TEST_F(LuckyWheelTest, WithoutATicketNothingSpinsTheHintHandGoesWithTheFirstSpinAndClosingCompletesTheWheelStep) {
    Boot();
    auto& guide = GuideManager::GetInstance();
    for (int i = 0; i < 3 && guide.CurrentGuide && !guide.CheckCurrentGuide(GuideConst::Wheel); ++i)
        guide.CompleteGuide(guide.CurrentGuide->Data.ID);
    ASSERT_TRUE(guide.CheckCurrentGuide(GuideConst::Wheel));
    OpenWheel();
    EXPECT_TRUE(game->find(std::string(kBg) + "NormalBtn/hand")->activeSelf());

    game->tap(std::string(kBg) + "NormalBtn");
    game->step(2);
    EXPECT_FALSE(Panel()->Turning);
    EXPECT_FALSE(game->find(std::string(kBg) + "NormalBtn/hand")->activeSelf());
    EXPECT_TRUE(GuideData::GetInstance().GetShowGuide(GuideType::LuckyWheel));
    EXPECT_EQ(data().TotalTimes, 0);
    EXPECT_EQ(TZ::LocalDataManager::Instance().ReadGlobleData<LuckyWheelData>("Orvik_LuckyWheelData", {}).TotalTimes, 0);

    // The debug panel's ticket action reaches the wheel and is saved.
    GMActions::Instance().addTickets(2);
    EXPECT_EQ(TZ::LocalDataManager::Instance().ReadGlobleData<LuckyWheelData>("Orvik_LuckyWheelData", {}).Ticket, 2);
    game->tap(std::string(kBg) + "NormalBtn");
    ASSERT_TRUE(Panel()->Turning);
    game->tap(std::string(kBg) + "CloseBtn");
    game->advance(1.0);
    EXPECT_TRUE(IsOpen("LuckyWheelPanel"));
    game->advance(LuckyWheelPanel::kSpinSeconds);
    ClosePopUps();
    EXPECT_TRUE(guide.CheckCurrentGuide(GuideConst::Wheel));
    game->tap(std::string(kBg) + "CloseBtn");
    game->advance(1.0);
    EXPECT_FALSE(IsOpen("LuckyWheelPanel"));
    EXPECT_EQ(guide.GetGuideID(), 3);
}

// The day's video spins start over on any other calendar day, whichever way
// the clock moved, and never within the day.
TEST_F(LuckyWheelTest, VideoSpinsStartOverOnAnotherCalendarDayAndNeverWithinTheDay) {
    struct Case {
        const char* name;
        double move;  // seconds the clock moves after two video spins at noon
        int adTimes;  // video spins counted when the screen opens again
    };
    const Case cases[] = {
        {"back ten minutes", -600, 2},
        {"back to the morning", -11 * 3600, 2},
        {"forward to the evening", 11 * 3600, 2},
        {"forward to the next day", 24 * 3600, 0},
        {"back across midnight", -13 * 3600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        testing_support::HarnessOptions noon;
        noon.startUnixMs = 1767225600000 + 12 * 3600 * 1000LL;  // 2026-01-01 12:00 UTC
        Boot(noon);
        data().TotalTimes = 5;
        OpenWheel();
        for (int n = 0; n < 2; ++n) {
            Spin("ADBtn");
            ClosePopUps();
        }
        TZ::PanelController::Instance().Close("LuckyWheelPanel");
        game->advance(0.5);
        game->clock().AdvanceSeconds(c.move);
        OpenWheel();
        EXPECT_EQ(data().AdTimes, c.adTimes);
        // Within the day after a clock set back, the third spin's wait shows instead.
        const bool waiting = c.adTimes == 2 && c.move < 0;
        EXPECT_EQ(game->find(std::string(kBg) + "ADBtn/time")->activeSelf(), waiting);
        if (!waiting) {
            EXPECT_EQ(TextOf(std::string(kBg) + "ADBtn/ad/times"), std::to_string(c.adTimes) + "/4");
        }
        EXPECT_EQ(TZ::LocalDataManager::Instance().ReadGlobleData<LuckyWheelData>("Orvik_LuckyWheelData", {}).AdTimes, c.adTimes);
    }
}

// A tap on the video button while the screen closes plays nothing and
// spends none of the day's spins.
TEST_F(LuckyWheelTest, TheVideoButtonDoesNothingWhileTheScreenCloses) {
    Boot();
    data().TotalTimes = 5;
    OpenWheel();
    game->tap(std::string(kBg) + "CloseBtn");
    ASSERT_TRUE(IsOpen("LuckyWheelPanel"));
    game->tap(std::string(kBg) + "ADBtn");
    game->advance(2);
    EXPECT_FALSE(IsOpen("LuckyWheelPanel"));
    EXPECT_EQ(data().AdTimes, 0);
    EXPECT_EQ(data().TotalTimes, 5);
    EXPECT_EQ(TZ::LocalDataManager::Instance().ReadGlobleData<LuckyWheelData>("Orvik_LuckyWheelData", {}).AdTimes, 0);
}

}  // namespace

/*
 * Checks which steps the game start runs, in what order and at what moment. The steps sit in a
 * process-wide table indexed by slot. One test reads the real table; the GameStartTest fixture
 * swaps in recorders that only note their names, then puts the real steps back. The last test
 * boots with the real steps and follows the rating reward through losing and regaining focus.
 */
#include <string>
#include <vector>

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "game/dress/GameData.h"
#include "game/dress/GameStartSteps.h"
#include "tests/game/dress/GameFixture.h"

namespace dress_test {
namespace {

// The position in this list is the slot number, so it needs a name for each slot. The guide must
// stay last, because the expected order below splits the list just before it.
const std::vector<std::string> kStartOrder = {
    "GameData.Init",  "SpineManager.Init", "DressData.Init",        "WorksData.Init",  "CurrencyData.Init",
    "MainData.Init",  "ShopData.Init",     "GrowthData.Init",       "PKData.Init",     "DailyDataManager.Init",
    "PetManager.Init", "LuckyWheelManager.Init", "GuideManager.Init"};

TEST(GameStartStepsTest, EverySingletonHasRegisteredItsStepInItsSlot) {
    for (int slot = 0; slot < GameStartSteps::kSlotCount; ++slot) {
        const auto& step = GameStartSteps::Get(static_cast<GameStartSlot>(slot));
        EXPECT_EQ(step.name, kStartOrder[slot]) << "slot " << slot;
        EXPECT_TRUE(step.run) << "slot " << slot;
    }
}

class GameStartTest : public GameFixture {
protected:
    // The real steps' names with recorders in place of their work.
    void SetUp() override {
        // The base reset runs before the swap, so the state is cleared before a test boots with
        // the recorders.
        GameFixture::SetUp();
        GameStartSteps::Table recorders;
        for (int slot = 0; slot < GameStartSteps::kSlotCount; ++slot) {
            const std::string name = GameStartSteps::Get(static_cast<GameStartSlot>(slot)).name;
            // The name is captured by value, because the recorder runs long after this loop's
            // local is gone.
            recorders[slot] = {name, [this, name] { calls.push_back(name); }};
        }
        // Swap installs the recorders and hands back the table that was there, which is kept for
        // TearDown.
        real = GameStartSteps::Swap(std::move(recorders));
    }
    void TearDown() override {
        // Without this, later tests in the same process would boot a game whose start steps do no
        // work.
        GameStartSteps::Swap(std::move(real));
        GameFixture::TearDown();
    }
    // The event table takes a plain function, so this is static and so is the list it writes to.
    // The list therefore outlives the fixture, and each test clears it first.
    static void OnMusicData() { calls.push_back("InitMusicData"); }

    GameStartSteps::Table real;
    static inline std::vector<std::string> calls;
};

TEST_F(GameStartTest, StartRunsTheSingletonsInOrderThenEvent15ThenTheGuideThenTheStartScreen) {
    calls.clear();
    // Added before Boot, because the event is sent during the start itself; a later listener would
    // miss it.
    TZ::EventCenter::AddListener(EventType::InitMusicData, &GameStartTest::OnMusicData);
    Boot();

    // Takes the first twelve names, then the music event, then the guide as the thirteenth step.
    std::vector<std::string> expected(kStartOrder.begin(), kStartOrder.end() - 1);
    expected.push_back("InitMusicData");
    expected.push_back("GuideManager.Init");
    EXPECT_EQ(calls, expected);
    EXPECT_NE(game->find("CanvasRoot/Canvas/StartPanel"), nullptr);
    EXPECT_NE(TZ::PanelController::Instance().Find("StartPanel"), nullptr);
}

TEST_F(GameStartTest, NothingStartsBeforeTheFrameworkLaunchEvent) {
    calls.clear();
    testing_support::HarnessOptions options;
    // Built directly and not through Boot, which would already take the step that starts the game.
    game = std::make_unique<testing_support::GameHarness>(options);  // FrameWorkInit only
    EXPECT_TRUE(calls.empty());
    game->step();
    // No listener for the music event is added here, so the count is that of the thirteen steps
    // alone.
    EXPECT_EQ(calls.size(), kStartOrder.size());
}

using GameReturnTest = GameFixture;

// Back from rating the app (leave reason 6) after more than 5 s: the praise
// reward is given once.
TEST_F(GameReturnTest, TheRatingRewardIsGivenOnceAfterALongEnoughLeave) {
    Boot();
    auto& save = TZ::LocalDataManager::Instance();
    game->focus(false);
    // Long enough for the reward, but no leave reason is set, so this part tests the reason alone.
    game->advance(6);
    game->focus(true);
    EXPECT_FALSE(save.ReadGlobleData("IsRewardPraise", false)) << "not left to rate the app";

    // Set once for both leaves that follow: coming back after 3 s gives nothing and does not use
    // up the reason, so the next 6 s leave still earns the reward.
    GameData::GetInstance().ExitGameID = 6;
    game->focus(false);
    game->advance(3);
    game->focus(true);
    EXPECT_FALSE(save.ReadGlobleData("IsRewardPraise", false)) << "back too soon";

    game->focus(false);
    game->advance(6);
    game->focus(true);
    EXPECT_TRUE(save.ReadGlobleData("IsRewardPraise", false));
    EXPECT_NE(TZ::PanelController::Instance().Find("GrowthRewardPanel"), nullptr);
}

}  // namespace
}  // namespace dress_test

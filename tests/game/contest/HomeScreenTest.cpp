/*
 * Plays the home screen from outside: taps and clock steps go in through the harness, and results
 * are read back from node paths, the game's singletons, saved values and the host's journal of
 * calls. A test that needs state in place before the screen opens calls Boot, changes the
 * singletons and only then taps the title; the others can go straight through GoHome. Tests that
 * boot a game for each case drop it and reset the state at the end of the round, so that nothing
 * carries over to the next one.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "framework/save/SettingsStore.h"
#include "framework/utils/Tools.h"
#include "game/contest/Main.h"
#include "game/contest/MainData.h"
#include "game/contest/PKData.h"
#include "game/dress/DailyDataManager.h"
#include "game/dress/DressData.h"
#include "game/dress/GameData.h"
#include "game/dress/WorksData.h"
#include "game/dress/spine/SpineItem.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/GuideManager.h"
#include "game/meta/LuckyWheelManager.h"
#include "game/meta/PetItem.h"
#include "game/meta/PetManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/host/SimHost.h"
#include "platform/render/Renderer.h"
#include "tests/game/contest/HomeFixture.h"

namespace {

using home_test::kMain;

const std::string kBody = std::string(kMain) + "/ClickBan/bodyBtn";
const std::string kBubble = std::string(kMain) + "/ClickBan/dialog";
const std::string kBubbleText = kBubble + "/Text";

class HomeScreenTest : public home_test::HomeFixture {
protected:
    // A missing bubble counts as not shown, and so does one that is active itself under an
    // inactive parent.
    bool BubbleShown() {
        engine::Node* n = game->find(kBubble);
        return n && n->activeInHierarchy();
    }
    // Needs a living MainRole, which is null once home has closed, so wait for the screen first.
    // Ids are looked up here as text, while the outfit records hold them as numbers.
    static bool Wears(const std::string& id) { return MainData::GetInstance().MainRole->SaveData.contains(id); }
};

TEST_F(HomeScreenTest, TheTitleLeadsHomeWhereTheDefaultCharacterStands) {
    auto& h = GoHome();
    EXPECT_EQ(h.find("CanvasRoot/Canvas/StartPanel"), nullptr) << "the title screen closed";
    ASSERT_NE(MainData::GetInstance().MainRole, nullptr);
    for (const char* id : {"71000201", "71000301", "71000553", "71001135", "71000801", "71001701"}) EXPECT_TRUE(Wears(id)) << id;
    EXPECT_EQ(MainData::GetInstance().MainRole->FrontHairColorID(), "6B3E26");
    // Every label reads from the language table.
    for (const char* path : {"/down/dressBtn/Text", "/down/pkBtn/Text", "/middle/actionBtn/Text", "/middle/signBtn/Text", "/middle/growBtn/Text"})
        EXPECT_EQ(TextAt(kMain + std::string(path)).rfind("NO___", 0), std::string::npos) << path;
}

TEST_F(HomeScreenTest, ASavedCharacterIsWornAndAMissingMouthFallsBackToTheDefaultOne) {
    auto& h = Boot();
    ZafirelData saved;
    // Only hair and a coat are recorded. The mouth has to be filled in from the default, while the
    // other default pieces must stay off.
    saved.DressBodyDataDic = DressBodyMap{{BigEquipType::Hair, {{0, 71000202}}}, {BigEquipType::Coat, {{0, 71001003}}}};
    WorksData::GetInstance().OrvikDataDic[3] = saved;
    // A first start has worksID -1; 3 points at the entry stored just above. Both must be set
    // before the title is tapped, because the character is dressed as home opens.
    MainData::GetInstance().Orvik_MainData.worksID = 3;
    h.advance(0.5);
    h.tap(home_test::kStartBg);
    ASSERT_TRUE(WaitShown(kBody));
    EXPECT_TRUE(Wears("71000202"));
    EXPECT_TRUE(Wears("71001003"));
    EXPECT_TRUE(Wears("71001701")) << "the default mouth";
    EXPECT_FALSE(Wears("71000553")) << "not the default outfit";
    const auto& record = *WorksData::GetInstance().OrvikDataDic[3].DressBodyDataDic;
    ASSERT_TRUE(record.contains(BigEquipType::Mouth)) << "the record gains an empty mouth entry";
    EXPECT_TRUE(record.at(BigEquipType::Mouth).empty());
}

TEST_F(HomeScreenTest, TheGreetingHoldsTouchesBackThenATouchActsAndTalks) {
    auto& h = Boot();
    h.advance(0.5);
    h.tap(home_test::kStartBg);
    ASSERT_TRUE(WaitShown(kBody));
    // The greeting comes up with the screen and lasts 1.5 s.
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(TextAt(kBubbleText), TZ::Tools::GetLanguage(10080));
    // The flag is down while a line shows and up again once the bubble has gone, so it tells
    // whether the character is ready for a touch.
    EXPECT_FALSE(MainData::GetInstance().MainClickShow);
    h.advance(1.6);
    EXPECT_FALSE(BubbleShown());
    ASSERT_TRUE(MainData::GetInstance().MainClickShow);

    h.tap(kBody);
    EXPECT_TRUE(BubbleShown());
    // Either line may come up, so the text is compared with both. They are the two ids that the
    // interactive1 row lists as 18101#18102.
    const std::set<std::string> lines{TZ::Tools::GetLanguage(18101), TZ::Tools::GetLanguage(18102)};
    EXPECT_TRUE(lines.contains(TextAt(kBubbleText))) << TextAt(kBubbleText);
    // The length of the action is read from the character, since the bubble's end is timed by it
    // below.
    const float action = MainData::GetInstance().MainRole->aniTime;
    EXPECT_GT(action, 0) << "the chosen action plays";
    // A touch while the line shows changes nothing.
    MainData::GetInstance().MainActionName = "interactive2";
    // The action name was changed first, so that a touch wrongly let through could show up as a
    // line from outside the set.
    h.tap(kBody);
    EXPECT_TRUE(lines.contains(TextAt(kBubbleText)));
    // Looks shortly before the end of the action and again 0.4 s later, just past it. An action of
    // 2 s would be checked at about 1.9 s and 2.3 s.
    h.advance(action - 0.1);
    EXPECT_TRUE(BubbleShown()) << "the line lasts the whole action";
    h.advance(0.4);
    EXPECT_FALSE(BubbleShown());
    EXPECT_TRUE(MainData::GetInstance().MainClickShow);
}

TEST_F(HomeScreenTest, TheActionListIgnoresASecondPressWhileItUnfolds) {
    auto& h = GoHome();
    const std::string list = std::string(kMain) + "/middle/actionBan";
    h.tap(std::string(kMain) + "/middle/actionBtn");
    h.advance(0.2);
    // The list is still unfolding 0.2 s after the first press. If this press counted, the list
    // would fold again and its scale would not settle at 1.
    h.tap(std::string(kMain) + "/middle/actionBtn");
    h.advance(0.5);
    EXPECT_FLOAT_EQ(h.find(list)->localScale().y, 1) << "opened, the second press ignored";
    h.tap(std::string(kMain) + "/middle/actionBtn");
    h.advance(0.6);
    EXPECT_FLOAT_EQ(h.find(list)->localScale().y, 0);
}

TEST_F(HomeScreenTest, TheTopBarFollowsTheGoldEvent) {
    GoHome();
    const std::string gold = std::string(kMain) + "/top/goldBtn/Text";
    const std::string hearts = std::string(kMain) + "/top/heartBtn/Text";
    CurrencyData& currency = CurrencyData::GetInstance();
    EXPECT_EQ(TextAt(gold), "800") << "the first start's gold";
    // This changes the hearts without refreshing their label, which is why it still reads 0 below.
    currency.HeartNum(56);
    EXPECT_EQ(TextAt(hearts), "0") << "hearts follow the gold event";
    // The amount is added, not set: 800 + 434 = 1234. The event it raises refreshes both labels,
    // so the 56 hearts appear now as well.
    currency.GoldNum(434);
    EXPECT_EQ(TextAt(gold), "1234");
    EXPECT_EQ(TextAt(hearts), "56");
    // Tickets have an event of their own, and the label takes the number that the event carries.
    TZ::EventCenter::Broadcast(EventType::UpdateLuckyWheelTickets, 3);
    EXPECT_EQ(TextAt(std::string(kMain) + "/top/TicketBtn/Text"), "3");
}

TEST_F(HomeScreenTest, ContestWinningsFlyInAndAreAddedOnceWhenTheCountsHaveRolled) {
    auto& h = Boot();
    PKData::GetInstance().isPlayerWin = true;
    CurrencyData& currency = CurrencyData::GetInstance();
    // The second argument picks the currency: 0 adds gold and 1 adds hearts. With isPlayerWin set,
    // the amounts are held back until home opens, so goldNum stays at 800 for now.
    currency.SaveAddCurrency(300, 0);
    currency.SaveAddCurrency(20, 1);
    EXPECT_EQ(currency.goldNum, 800) << "waiting for the home screen";
    h.advance(0.5);
    h.tap(home_test::kStartBg);
    ASSERT_TRUE(WaitShown(kBody));
    bool rolled = false;  // the count passes through values between
    // Samples the label every 0.1 s for 3 s, long enough to see the roll and its end.
    for (int i = 0; i < 30; ++i) {
        h.advance(0.1);
        const int shown = std::stoi(TextAt(std::string(kMain) + "/top/goldBtn/Text"));
        // Both bounds are strict, so a label that jumped straight from 800 to 1100 would leave
        // this false.
        rolled = rolled || (shown > 800 && shown < 1100);
    }
    EXPECT_TRUE(rolled);
    // 800 + 300 = 1100; winnings added twice would give 1400.
    EXPECT_EQ(currency.goldNum, 1100);
    EXPECT_EQ(currency.heartNum, 20);
    EXPECT_EQ(TextAt(std::string(kMain) + "/top/goldBtn/Text"), "1100");
    // The default of 0 differs from the expected amount, so 1100 can only come from a stored
    // value.
    EXPECT_EQ(TZ::LocalDataManager::Instance().ReadGlobleData("Orvik_GoldNum", 0), 1100);
    EXPECT_FALSE(currency.isAddGold);
}

TEST_F(HomeScreenTest, TheContestButtonCountsReportsAndOpensTheThemeChoice) {
    auto& h = GoHome();
    int homeShown = 0;
    // Each comparison yields 0 or 1, so the sum is the number of journal calls that report the
    // home screen.
    for (const auto& call : h.host().Calls("TJCustomEvent")) homeShown += call.args[0] == host::Value{std::string("app_home_show")};
    EXPECT_EQ(homeShown, 1);
    // Two rounds in one game show that the opening count goes up and is what the event reports as
    // its level: "1", then "2".
    for (int round = 1; round <= 2; ++round) {
        // Without this, front() below would find the event sent when home was shown instead of the
        // one sent by the button.
        h.host().ClearJournal();
        h.tap(std::string(kMain) + "/down/pkBtn");
        h.advance(3);
        EXPECT_NE(h.find("CanvasRoot/CanvasWindows/ThemePanel"), nullptr) << round;
        EXPECT_EQ(h.find(kMain), nullptr) << "home closes for the contest";
        EXPECT_EQ(GameData::GetInstance().OpenPKNum(), round);
        // The clock starts somewhere within the 3 s just advanced, so a lower bound is checked and
        // not an exact number.
        EXPECT_GE(PKData::GetInstance().PKNowTime, 2) << "the contest clock runs";
        const auto events = h.host().Calls("TJCustomEvent");
        ASSERT_FALSE(events.empty());
        const host::StringMap attributes{{"game", "playkilling"}, {"level", std::to_string(round)}, {"time", "1"}};
        EXPECT_EQ(events.front().args[0], host::Value{std::string("self_Start")});
        EXPECT_EQ(events.front().args[1], host::Value{attributes});
        EXPECT_EQ(h.host().Calls("startLevel").size(), 1u);
        // Goes back home by way of the panel controller, so the next round has a contest button to
        // press.
        TZ::PanelController::Instance().Close("ThemePanel");
        TZ::PanelController::Instance().Open("Main");
        ASSERT_TRUE(WaitShown(kBody));
    }
}

TEST_F(HomeScreenTest, ThePetOutStandsAtHomeAndThePetButtonTurnsToTheNext) {
    for (int owned : {1, 2}) {
        auto& h = Boot();
        // Pets are unlocked before home opens. With one, pet 1 is out and there is nothing to
        // switch to; with two, pet 2 is out and the button appears.
        for (int id = 1; id <= owned; ++id) PetManager::GetInstance().UnlockPet(id);
        h.advance(0.5);
        h.tap(home_test::kStartBg);
        ASSERT_TRUE(WaitShown(kBody));
        Main* home = dynamic_cast<Main*>(TZ::PanelController::Instance().Find("Main"));
        ASSERT_NE(home, nullptr);
        ASSERT_NE(home->PetItem, nullptr) << owned;
        EXPECT_EQ(home->PetItem->Data.ID, owned) << "the pet out is the last one received";
        engine::Node* petBtn = h.find(std::string(kMain) + "/middle/petBtn");
        EXPECT_EQ(petBtn->activeSelf(), owned > 1) << owned;
        if (owned > 1) {
            // From the last pet the choice wraps round: after pet 2 of 2 comes pet 1.
            h.tap(std::string(kMain) + "/middle/petBtn");
            ASSERT_NE(home->PetItem, nullptr);
            EXPECT_EQ(home->PetItem->Data.ID, 1) << "the next pet comes out";
            EXPECT_EQ(h.find(std::string(kMain) + "/PetPoint")->childCount(), 1u) << "one pet view at a time";
        }
        // The game goes first and the shared state after it, so the next round starts with no pets
        // and may unlock them from 1 again.
        game.reset();
        dress_test::ResetGameState();
    }
}

// Pets won while home is open: the first stands on screen, whole, and the
// second brings the pet button.
TEST_F(HomeScreenTest, APetWonAtHomeStandsOnScreenAndASecondOneBringsThePetButton) {
    auto& h = GoHome();
    engine::Node* petBtn = h.find(std::string(kMain) + "/middle/petBtn");
    Main* home = dynamic_cast<Main*>(TZ::PanelController::Instance().Find("Main"));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->PetItem, nullptr);
    for (int owned : {1, 2}) {
        SCOPED_TRACE(owned);
        PetManager::GetInstance().UnlockPet(owned);
        // Only a single step is given, so the open screen has to take up the new pet at once,
        // without being reopened.
        h.step();
        ASSERT_NE(home->PetItem, nullptr);
        engine::Node* spine = home->PetItem->Transform.get()->Find("Spine");
        ASSERT_NE(spine, nullptr);
        // All corners are checked and not just the position, since a pet placed on screen could
        // still stick out over an edge of the 540 by 960 area.
        for (engine::Vec2 corner : spine->GetWorldCorners()) {
            EXPECT_GE(corner.x, 0.f);
            EXPECT_LE(corner.x, 540.f);
            EXPECT_GE(corner.y, 0.f);
            EXPECT_LE(corner.y, 960.f);
        }
        EXPECT_EQ(petBtn->activeSelf(), owned > 1);
    }
}

// The chat button comes in by a fade of its canvas group and takes touches
// only once it is in, then its phone keeps ringing.
TEST_F(HomeScreenTest, TheChatTipFadesInThenTakesTouchesAndRings) {
    auto& h = GoHome();
    Main* home = dynamic_cast<Main*>(TZ::PanelController::Instance().Find("Main"));
    ASSERT_NE(home, nullptr);
    engine::Node* chat = h.find(std::string(kMain) + "/ChatTipBtn");
    auto* group = chat->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(chat->activeSelf());
    home->ChatTipShow();
    // The fade is caught halfway at 0.15 s and has to be complete 0.2 s later, at 0.35 s.
    h.advance(0.15);
    EXPECT_TRUE(chat->activeSelf());
    EXPECT_GT(group->alpha, 0.f);
    EXPECT_LT(group->alpha, 1.f);
    EXPECT_FALSE(group->interactable) << "not before it is in";
    h.advance(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    engine::Node* phone = h.find(std::string(kMain) + "/ChatTipBtn/phone");
    h.advance(0.2);
    EXPECT_LT(phone->localScale().x, 1.f) << "the ring starts";
    // Lets a further 7.8 s pass. The phone's scale must not be 0 then, so the repeated ringing has
    // not shrunk it away.
    h.advance(2.6 * 3);
    EXPECT_NE(phone->localScale().x, 0.f);
}

// The offline sign on the home screen follows the network, checked each second.
TEST_F(HomeScreenTest, TheOfflineSignShowsWhileTheNetworkIsDown) {
    auto& h = GoHome();
    engine::Node* sign = h.find(std::string(kMain) + "/NetCheck/net");
    ASSERT_NE(sign, nullptr);
    // The order covers both changes, from connected to down and back again.
    for (bool connected : {true, false, true}) {
        SCOPED_TRACE(connected);
        h.host().settings().networkConnected = connected;
        // A little more than the one-second interval, so at least one network check falls within
        // each wait.
        h.advance(1.1);
        // The sign is hidden by a scale of 0 and not by deactivating it, so its scale is what has
        // to be read.
        EXPECT_EQ(sign->localScale().x, connected ? 0.f : 1.f);
    }
}

TEST_F(HomeScreenTest, TheDressButtonCountsReportsAndOpensTheDressingScreen) {
    auto& h = GoHome();
    h.host().ClearJournal();
    h.tap(std::string(kMain) + "/down/dressBtn");
    h.advance(3);
    EXPECT_NE(TZ::PanelController::Instance().Find("DressPanel"), nullptr);
    EXPECT_EQ(h.find(kMain), nullptr);
    EXPECT_EQ(GameData::GetInstance().OpenDressNum(), 1);
    const auto events = h.host().Calls("TJCustomEvent");
    ASSERT_FALSE(events.empty());
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ(events.front().args[1], (host::Value{host::StringMap{{"game", "dressup"}, {"level", "1"}, {"time", "1"}}}));
    // Has to be an ASSERT, because the next line indexes the first call and must not run on an
    // empty list.
    ASSERT_EQ(h.host().Calls("startLevel").size(), 1u);
    EXPECT_EQ(h.host().Calls("startLevel")[0].args[0], host::Value{std::string("dressup")});
}

TEST_F(HomeScreenTest, TheSignInComesByItselfOnlyWhenEveryRuleHolds) {
    struct Case {
        const char* name;
        bool guidesDone, shownToday, dressDone, contestDone;
        int abType, receivedDays;
        bool opens;
    };
    // With abType 1 a finished dressing is required, with 3 a finished contest. The rows that fail
    // on this rule have the other one finished, which shows that neither stands in for the other.
    // Seven received days close the sign-in, while six still leave it open.
    const Case cases[] = {
        {"all hold", true, false, true, false, 1, 0, true},
        {"tutorial running", false, false, true, false, 1, 0, false},
        {"shown today", true, true, true, false, 1, 0, false},
        {"no dressing finished", true, false, false, true, 1, 0, false},
        {"seven days received", true, false, true, false, 1, 7, false},
        {"six days received", true, false, true, false, 1, 6, true},
        {"group 3 wants a contest", true, false, true, false, 3, 0, false},
        {"group 3 with a contest", true, false, false, true, 3, 0, true},
    };
    for (const Case& c : cases) {
        auto& h = Boot();
        GuideManager& guides = GuideManager::GetInstance();
        // Storing the last id of the order marks the tutorial as done. Boot has already dropped
        // the running step in every case, so this stored id is all that separates the first two
        // rows. An empty order is skipped, since back() needs an element.
        if (c.guidesDone && !guides.GuideOrder.empty()) guides.SetGuideID(guides.GuideOrder.back());
        for (int day = 0; day < c.receivedDays; ++day) TZ::SettingsStore::Instance().SetIntList("ReceiveData", day + 1);
        DailyDataManager::GetInstance().DailyData.SignShowed = c.shownToday;
        // This local hides the fixture's member of the same name, which is why the end of the loop
        // writes this->game.
        GameData& game = GameData::GetInstance();
        game.isCompleteDress = c.dressDone;
        game.isCompletePK = c.contestDone;
        game.OnlineABType = c.abType;
        h.advance(0.5);
        h.tap(home_test::kStartBg);
        h.advance(3);
        EXPECT_EQ(TZ::PanelController::Instance().Find("SginPanel") != nullptr, c.opens) << c.name;
        // Opening the panel sets the mark itself, so it is up afterwards if it was up before or
        // the panel came; a refused sign-in leaves it down.
        EXPECT_EQ(DailyDataManager::GetInstance().DailyData.SignShowed, c.shownToday || c.opens) << c.name;
        this->game.reset();
        dress_test::ResetGameState();
    }
}

TEST_F(HomeScreenTest, TheWheelOpensOverTheHomeScreen) {
    auto& h = GoHome();
    h.tap(std::string(kMain) + "/middle/WheelBtn");
    h.advance(2);
    EXPECT_NE(TZ::PanelController::Instance().Find("LuckyWheelPanel"), nullptr);
    EXPECT_NE(h.find(kMain), nullptr) << "home stays under the wheel";
}

// The wheel's gold is owned from the draw on, and the top bar shows it when
// the wheel stops, not while it turns.
TEST_F(HomeScreenTest, TheWheelsGoldReachesTheTopBarWhenTheWheelStops) {
    auto& h = GoHome();
    const std::string gold = std::string(kMain) + "/top/goldBtn/Text";
    LuckyWheelManager::GetInstance().AddTickets();
    h.tap(std::string(kMain) + "/middle/WheelBtn");
    h.advance(2);
    h.tap("CanvasRoot/CanvasWindows/LuckyWheelPanel/bg/NormalBtn");  // a new player's first spin pays gold
    h.advance(1);
    // One second into the spin the gold is already owned and saved, while the label still shows
    // the old 800.
    const int owned = CurrencyData::GetInstance().GoldNum();
    ASSERT_GT(owned, 800);
    EXPECT_EQ(TZ::LocalDataManager::Instance().ReadGlobleData("Orvik_GoldNum", 0), owned);
    EXPECT_EQ(TextAt(gold), "800");
    h.advance(4.5);
    EXPECT_EQ(TextAt(gold), std::to_string(owned));
    // Confirming the reward must not pay again, so the amount owned is compared once more
    // afterwards.
    h.tap("CanvasRoot/CanvasWindows/RewardPanel/bg/yesBtn");
    h.advance(1);
    EXPECT_EQ(CurrencyData::GetInstance().GoldNum(), owned);
    EXPECT_EQ(TextAt(gold), std::to_string(owned));
}

TEST_F(HomeScreenTest, TheSpecialGiftIsGivenOnce) {
    auto& h = GoHome();
    Main* home = dynamic_cast<Main*>(TZ::PanelController::Instance().Find("Main"));
    ASSERT_NE(home, nullptr);
    // The pieces have to be locked at the start, or finding them unlocked later would prove
    // nothing.
    for (int id : {71000406, 71001405, 71001504}) ASSERT_FALSE(DressData::GetInstance().GetUnlockDressItem(id)) << id;
    home->RewardSuitForIOSCN();
    h.advance(0.5);
    EXPECT_NE(TZ::PanelController::Instance().Find("RewardPanel"), nullptr);
    for (int id : {71000406, 71001405, 71001504}) EXPECT_TRUE(DressData::GetInstance().GetUnlockDressItem(id)) << id;
    // The default is true, so false can only come from a value that was really saved.
    EXPECT_FALSE(TZ::LocalDataManager::Instance().ReadGlobleData("Orvik_isShowPVXReward", true));
    // Closed before the second call, so that a panel found afterwards could only be a new one.
    TZ::PanelController::Instance().Close("RewardPanel");
    h.advance(0.5);
    home->RewardSuitForIOSCN();
    h.advance(0.5);
    EXPECT_EQ(TZ::PanelController::Instance().Find("RewardPanel"), nullptr) << "once";
}

TEST_F(HomeScreenTest, LeavingAndComingBackKeepsTheCharacterTouchable) {
    auto& h = GoHome();
    // Waits out the 1.5 s greeting, as a touch before its end would be ignored.
    h.advance(1.6);
    h.tap(kBody);
    ASSERT_FALSE(MainData::GetInstance().MainClickShow);
    // Home closes while the line is still up and the flag is down. Opening it again has to raise
    // the flag, or the character would take no more touches.
    TZ::PanelController::Instance().Close("Main");
    h.advance(1.2);
    EXPECT_EQ(MainData::GetInstance().MainRole, nullptr);
    TZ::PanelController::Instance().Open("Main");
    ASSERT_TRUE(WaitShown(kBody));
    EXPECT_TRUE(MainData::GetInstance().MainClickShow);
    EXPECT_FALSE(BubbleShown()) << "the greeting comes once a run";
}

TEST_F(HomeScreenTest, TheDressingFeedbackKeyActsOnlyInDebugBuilds) {
    for (bool gm : {false, true}) {
        testing_support::HarnessOptions options;
        options.gm = gm;
        auto& h = GoHome(options);
        // The greeting has gone by now, so a bubble seen after the key press can only come from
        // the key.
        h.advance(1.6);
        DressData& dress = DressData::GetInstance();
        dress.RecommendData = dress.DressDialogueDic.first()->second;
        dress.Completeness = 0;  // the "nothing worn" line: an emoji row
        h.runtime().input().QueueKeyDown('q');
        h.step();
        EXPECT_EQ(BubbleShown(), gm) << "gm " << gm;
        if (gm) {
            engine::Node* emoji = h.find(kBubble + "/Emoji");
            EXPECT_TRUE(emoji->activeInHierarchy());
            EXPECT_TRUE(emoji->child(0)->activeSelf());
            EXPECT_FALSE(emoji->child(1)->activeSelf()) << "one name in the row, one emoji";
        }
        game.reset();
        dress_test::ResetGameState();
    }
}

TEST_F(HomeScreenTest, TheHomeScreenIsDrawn) {
    testing_support::HarnessOptions options;
    options.render = true;
    auto& h = GoHome(options);
    h.advance(1.6);
    h.step();
    std::vector<uint32_t> rgba;
    ASSERT_TRUE(h.game().renderer()->ReadPixels(0, 0, options.width, options.height, rgba));
    // The set keeps one entry for each distinct pixel value, so a blank screen would count as a
    // single colour.
    std::set<uint32_t> colours(rgba.begin(), rgba.end());
    EXPECT_GT(colours.size(), 200u) << "background, character, buttons and texts";
}

}  // namespace

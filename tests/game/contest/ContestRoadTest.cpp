#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "framework/language/CommonData.h"
#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "game/contest/PKData.h"
#include "game/dress/DressData.h"
#include "game/dress/GameData.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/GrowthData.h"
#include "platform/savefile/SaveFile.h"
#include "framework/utils/Tools.h"
#include "game/meta/PetManager.h"
#include "game/contest/MainData.h"
#include "framework/save/SettingsStore.h"
#include "platform/host/SimAdNetwork.h"
#include "sdk/facade/HexloSDKControl.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "tests/game/contest/ContestFixture.h"
#include "tests/support/ScreenBoxes.h"

namespace {

constexpr const char* kTheme = "CanvasRoot/CanvasWindows/ThemePanel/";
constexpr const char* kWait = "CanvasRoot/Canvas/PKWaitPanel/";
constexpr const char* kScore = "CanvasRoot/Canvas/PKScorePanel/";
constexpr const char* kEnd = "CanvasRoot/Canvas/PKEndPanel/";

// A contest driven as the player plays it, from the theme choice on. The
// dressing step is the model's own scoring of a small outfit.
class ContestRoadTest : public contest_test::ContestFixture {
protected:
    testing_support::GameHarness& Start() {
        auto& h = BootContest();
        h.advance(0.5);
        TZ::PanelController::Instance().Open("ThemePanel");
        h.step();
        return h;
    }
    static bool IsOpen(const std::string& name) { return TZ::PanelController::Instance().Find(name) != nullptr; }
    std::string TextAt(const std::string& path) const {
        engine::Node* n = game->find(path);
        auto* t = n ? n->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    std::string SpriteAt(const std::string& path) const {
        engine::Node* n = game->find(path);
        auto* i = n ? n->GetComponent<engine::Image>() : nullptr;
        return i && i->sprite() ? i->sprite()->name : "<none>";
    }
    // The theme choice, start, and the loading cover gone.
    testing_support::GameHarness& StartDressing() {
        auto& h = Start();
        h.advance(6);
        h.tap(std::string(kTheme) + "bg/down/startBtn");
        h.advance(3.6);
        return h;
    }
    // Finishes the outfit as the dressing screen does and opens the matching screen.
    void FinishDressing() {
        pk().SavePlayDressData(Outfit({71000201, 71000301}));
        TZ::PanelController::Instance().Open("PKWaitPanel");
        game->step();
    }
    // Runs the reveal until a winner is marked; false when none is.
    bool RevealToWinner() {
        auto marked = [this] {
            for (const char* side : {"bg/PlayerBan/BodyPoint/win", "bg/NPCBan/BodyPoint/win"})
                if (engine::Node* n = game->find(std::string(kScore) + side); n && n->activeSelf()) return true;
            return false;
        };
        for (int i = 0; i < 20 * 60 && !marked(); ++i) game->step();
        return marked();
    }
    // A new game whose contest reaches the matching screen with pet `petId`
    // out (0: none).
    void FreshContestWithPet(int petId) {
        TearDown();
        SetUp();
        StartDressing();
        if (petId) PetManager::Instance().UnlockPet(petId);
        FinishDressing();
    }
    // From the finished outfit to the result screen with its buttons shown.
    void RevealToResult(bool win = false) {
        FinishDressing();
        if (win) pk().isPlayerWin = true;
        game->advance(4.1);
        ASSERT_TRUE(IsOpen("PKScorePanel"));
        game->advance(12);
        ASSERT_TRUE(IsOpen("PKEndPanel"));
        game->advance(2.1);
    }
};

TEST_F(ContestRoadTest, TheHeadRollEndsOnTheLastHeadTheSwitchAllows) {
    auto& h = Start();
    h.advance(0.5);
    EXPECT_EQ(SpriteAt(std::string(kTheme) + "bg/top/npcBan/spr"), "head_empty");
    h.advance(0.5 + 2.2);
    EXPECT_EQ(pk().NPCHeadID, 6);  // the content switch is off: heads 7 and 18 to 22 are passed over
    EXPECT_EQ(SpriteAt(std::string(kTheme) + "bg/top/npcBan/spr"), "head_6");
}

TEST_F(ContestRoadTest, TheStripStopsOnTheContestSceneAndStartCoversTheDressingFor3Point5Seconds) {
    auto& h = Start();
    // Scenes 1 to 4 are on the strip (5 and 6 are locked); the contest's
    // scene 1 is at index 0: 12 steps, the last six slow.
    h.advance(1 + 2.1 + 6 * 0.09 + 5 * 0.21);
    EXPECT_TRUE(h.find(std::string(kTheme) + "bg/mb")->activeSelf());  // one slow step to go
    h.advance(0.3);
    EXPECT_EQ(pk().pksceneID, 1);
    EXPECT_FALSE(h.find(std::string(kTheme) + "bg/mb")->activeSelf());
    EXPECT_EQ(TextAt(std::string(kTheme) + "bg/middle/SceneTitle/Text"), "Garden Party");
    EXPECT_EQ(SpriteAt(std::string(kTheme) + "bg/middle/Mask/themeContet/item1"), "scenesmall1");

    h.tap(std::string(kTheme) + "bg/down/startBtn");
    EXPECT_FALSE(IsOpen("ThemePanel"));
    EXPECT_TRUE(IsOpen("PKLoadingPanel"));
    h.advance(3.4);
    EXPECT_TRUE(IsOpen("PKLoadingPanel"));
    // The dressing screen is already open underneath, for the contest.
    EXPECT_TRUE(IsOpen("DressPanel"));
    EXPECT_EQ(DressData::Instance().DressFuncType, OpenDressType::PK);
    h.advance(0.2);
    EXPECT_FALSE(IsOpen("PKLoadingPanel"));
    EXPECT_TRUE(IsOpen("DressPanel"));
}

// The player's default name reads in the chosen language on every contest
// screen that shows it, as on the profile.
TEST_F(ContestRoadTest, ThePlayersDefaultNameIsInThePlayersLanguageOnTheContestScreens) {
    BootContest();
    ASSERT_TRUE(TZ::CommonData::Instance().SetLanguageName("language_Russian"));
    game->advance(0.5);
    TZ::PanelController::Instance().Open("ThemePanel");
    game->advance(6);
    EXPECT_EQ(TextAt(std::string(kTheme) + "bg/top/roleBan/nameBan/Text"), "Игрок");
    game->tap(std::string(kTheme) + "bg/down/startBtn");
    game->step();
    EXPECT_EQ(TextAt("CanvasRoot/CanvasWindows/PKLoadingPanel/bg/PlayerHeadBan/Text"), "Игрок");
    game->advance(3.6);
    FinishDressing();
    game->advance(4.1);
    ASSERT_TRUE(IsOpen("PKScorePanel"));
    EXPECT_EQ(TextAt(std::string(kScore) + "bg/PlayerBan/nameBan/Text"), "Игрок");
}

TEST_F(ContestRoadTest, AgainOnTheThemeScreenSpinsToTheNextSceneOfTheSequence) {
    auto& h = Start();
    h.advance(6);
    h.tap(std::string(kTheme) + "bg/down/againBtn");
    h.advance(6);
    // "secen_sequence" is 1#5#2#6#3#4: after 1 the locked 5 is skipped.
    EXPECT_EQ(pk().pksceneID, 2);
    EXPECT_EQ(TextAt(std::string(kTheme) + "bg/middle/SceneTitle/Text"), "School Day");
}

TEST_F(ContestRoadTest, MatchingCountsDownFourSecondsThenTheScoreRevealOpens) {
    StartDressing();
    FinishDressing();
    EXPECT_EQ(TextAt(std::string(kWait) + "bg/TimeBan/ban/Text"), "0:03");
    game->advance(1.05);
    EXPECT_EQ(TextAt(std::string(kWait) + "bg/TimeBan/ban/Text"), "0:02");
    game->advance(2.9);
    EXPECT_TRUE(IsOpen("PKWaitPanel"));
    EXPECT_EQ(TextAt(std::string(kWait) + "bg/TimeBan/ban/Text"), "0:00");
    game->advance(0.1);
    EXPECT_FALSE(IsOpen("PKWaitPanel"));
    EXPECT_TRUE(IsOpen("PKScorePanel"));
    // The matching screen's bubbles went with it; the reveal has its own.
    EXPECT_EQ(pk().DialogList.size(), 10u);
    EXPECT_EQ(pk().DialogList2.size(), 10u);
}

// The comment columns scroll in a band of their own below the characters'
// feet: no card passes over a name plate, a score bubble, a character or
// the winner's mark.
TEST_F(ContestRoadTest, TheRevealsCommentsCoverNoNameScoreOrCharacter) {
    StartDressing();
    FinishDressing();
    game->advance(4.1);
    ASSERT_TRUE(IsOpen("PKScorePanel"));
    const testing_support::ScreenBox band = testing_support::BoxOf(*game->find(std::string(kScore) + "bg/DialogView"));
    for (const char* side : {"bg/PlayerBan/", "bg/NPCBan/"}) {
        const std::string ban = std::string(kScore) + side;
        for (const char* part : {"nameBan", "BodyPoint/scoreBg", "BodyPoint/Text", "BodyPoint/win", "BounsBan"}) {
            const testing_support::ScreenBox box = testing_support::BoxOf(*game->find(ban + part));
            EXPECT_FALSE(band.Overlaps(box)) << side << part << " " << box.ToString() << " under " << band.ToString();
        }
        // The character stands on its body panel's point.
        EXPECT_LE(band.top, game->find(ban + "BodyPanel")->position().y) << side;
    }
}

TEST_F(ContestRoadTest, TheRevealCountsBothTotalsWithThePetsEffectAndMarksTheWinner) {
    // No pet, a score pet (1), a gold pet (2, not in the reveal), an NPC-score pet (3).
    for (int petId : {0, 1, 2, 3}) {
        SCOPED_TRACE("pet " + std::to_string(petId));
        FreshContestWithPet(petId);
        if (petId == 1) { EXPECT_GT(pk().PlayerAddScore, 0); }
        if (petId == 3) { EXPECT_LT(pk().NPCAddScore, 0); }
        game->advance(4.1);
        ASSERT_TRUE(IsOpen("PKScorePanel"));
        ASSERT_TRUE(RevealToWinner());
        game->advance(0.5);
        EXPECT_EQ(TextAt(std::string(kScore) + "bg/PlayerBan/BodyPoint/Text"), std::to_string(pk().PlayerAllScore));
        EXPECT_EQ(TextAt(std::string(kScore) + "bg/NPCBan/BodyPoint/Text"), std::to_string(pk().NPCAllScore));
        const bool win = pk().isPlayerWin;
        EXPECT_EQ(game->find(std::string(kScore) + "bg/PlayerBan/BodyPoint/win")->activeSelf(), win);
        EXPECT_EQ(game->find(std::string(kScore) + "bg/NPCBan/BodyPoint/win")->activeSelf(), !win);
        game->advance(1.6);
        EXPECT_TRUE(IsOpen("PKEndPanel"));
    }
}

TEST_F(ContestRoadTest, ThePetOutStandsBesideThePlayerInTheRevealAndSaysItsLineOnTheResult) {
    // No pet, a score pet (1), a gold pet (2).
    for (int petId : {0, 1, 2}) {
        SCOPED_TRACE("pet " + std::to_string(petId));
        FreshContestWithPet(petId);
        game->advance(4.1);
        ASSERT_TRUE(IsOpen("PKScorePanel"));
        const bool out = petId != 0;
        engine::Node* pet = game->find(std::string(kScore) + "bg/PlayerBan/BodyPoint/PetNode/PetItem");
        EXPECT_EQ(pet != nullptr, out);
        // The characters make room only for a pet.
        for (const char* body : {"bg/PlayerBan/BodyPanel", "bg/NPCBan/BodyPanel"})
            EXPECT_EQ(game->find(std::string(kScore) + body)->localScale().x == 0.7f, out) << body;
        if (pet) {
            // The gift's light starts where the pet stands.
            const engine::Vec3 at = game->find(std::string(kScore) + "bg/PlayerBan/BodyPoint/PetPoint")->position();
            EXPECT_NEAR(at.x, pet->position().x, 0.01f);
            EXPECT_NEAR(at.y, pet->position().y, 0.01f);
        }

        // The score pet plays its gift animation as its points fly.
        bool gift = false;
        for (int i = 0; i < 20 * 60 && !IsOpen("PKEndPanel"); ++i) {
            game->step();
            engine::Node* spine = game->find(std::string(kScore) + "bg/PlayerBan/BodyPoint/PetNode/PetItem/Spine");
            auto* graphic = spine ? spine->GetComponent<skeleton::SkeletonGraphic>() : nullptr;
            auto entry = graphic && graphic->animationState() ? graphic->animationState()->GetCurrent(0) : nullptr;
            gift = gift || (entry && entry->animation && entry->animation->name == PetManager::Instance().Pet->Data.PKAnime);
        }
        if (petId == 1) { EXPECT_TRUE(gift); }
        game->advance(2.1);
        ASSERT_TRUE(IsOpen("PKEndPanel"));
        engine::Node* resultPet = game->find(std::string(kEnd) + "bg/PetNode/PetItem");
        ASSERT_EQ(resultPet != nullptr, out);
        if (!resultPet) continue;
        const PetJsonObject& data = PetManager::Instance().Pet->Data;
        EXPECT_EQ(TextAt(std::string(kEnd) + "bg/PetNode/PetItem/dialog/Text"),
                  TZ::Tools::GetLanguage(pk().isPlayerWin ? data.PKWin : data.PKLose));
        EXPECT_NE(resultPet->Find("Spine"), nullptr);
    }
}

TEST_F(ContestRoadTest, AGoldPetAddsItsShareMultipliedLikeTheContestGold) {
    auto& h = StartDressing();
    PetManager::Instance().UnlockPet(2);  // gold, 0.2 up to 50
    RevealToResult();
    const int gold = std::stoi(TextAt(std::string(kEnd) + "bg/goldbg/Text"));
    const int petGold = std::min(static_cast<int>(std::nearbyint(gold * 0.2f)), 50);
    const int before = CurrencyData::Instance().goldNum;
    auto playing = [&] {
        engine::Node* spine = h.find(std::string(kEnd) + "bg/PetNode/PetItem/Spine");
        auto* graphic = spine ? spine->GetComponent<skeleton::SkeletonGraphic>() : nullptr;
        auto entry = graphic && graphic->animationState() ? graphic->animationState()->GetCurrent(0) : nullptr;
        return entry && entry->animation ? entry->animation->name : std::string();
    };
    const std::string gift = PetManager::Instance().Pet->Data.PKAnime;
    EXPECT_NE(playing(), gift);
    h.tap(std::string(kEnd) + "bg/GoldBan/noBtn");
    h.advance(0.5);
    EXPECT_EQ(playing(), gift) << "the gold pet shows its gift while the gold rolls";
    h.advance(5.5);
    EXPECT_EQ(CurrencyData::Instance().goldNum, before + gold + petGold);
}

// What the claim writes besides the gold: the hearts of a win (100 for each of
// the first three finished contests, the score from the fourth on) and the
// profile's statistics.
TEST_F(ContestRoadTest, TheClaimPaysTheHeartsOfAWinAndWritesTheProfileStatistics) {
    struct Case {
        int finishedBefore;
        bool win;
        int highBefore;  // the profile's best score so far; -1: above this contest's
        bool scoreHearts;
    };
    const Case cases[] = {
        {0, true, 0, false}, {2, true, 0, false}, {3, true, -1, true}, {5, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finishedBefore << (c.win ? " win" : " loss"));
        TearDown();
        SetUp();
        auto& h = StartDressing();
        GameData::Instance().ComPKNum(c.finishedBefore);
        RevealToResult();
        pk().isPlayerWin = c.win;
        const int score = pk().PlayerAllScore;
        ASSERT_GT(score, 0);
        OrvikMainData& profile = MainData::Instance().Orvik_MainData;
        profile.hignLikeNum = c.highBefore < 0 ? score + 1 : c.highBefore;
        const OrvikMainData before = profile;
        const int hearts = CurrencyData::Instance().heartNum;
        h.tap(std::string(kEnd) + "bg/GoldBan/noBtn");
        h.advance(8);
        const int paid = !c.win ? 0 : c.scoreHearts ? score : 100;
        EXPECT_EQ(CurrencyData::Instance().heartNum, hearts + paid);
        const auto saved = TZ::LocalDataManager::Instance().ReadGlobleData<OrvikMainData>("Orvik_OrvikMainData", {});
        EXPECT_EQ(saved.sessionNum, before.sessionNum + 1);
        EXPECT_EQ(saved.winNum, before.winNum + (c.win ? 1 : 0));
        EXPECT_EQ(saved.hignLikeNum, c.win && c.highBefore >= 0 ? score : before.hignLikeNum);
    }
}

// Hearts that reach the next growth stage fill the bar on the result screen,
// and the full bar opens that stage's reward.
TEST_F(ContestRoadTest, AFullGrowthBarOnTheResultOpensTheGrowthReward) {
    auto& h = StartDressing();
    const GrowupJsonObject* first = GrowthData::GetInstance().GrowupTableDic.first() ? &GrowthData::GetInstance().GrowupTableDic.first()->second : nullptr;
    ASSERT_NE(first, nullptr);
    CurrencyData::Instance().HeartNum(first->totalLikes - 100);
    RevealToResult();
    pk().isPlayerWin = true;  // 100 hearts: exactly the first stage
    h.tap(std::string(kEnd) + "bg/GoldBan/noBtn");
    bool opened = false;
    for (int i = 0; i < 12 * 60 && !opened; ++i) {
        h.step();
        opened = IsOpen("GrowthRewardPanel");
    }
    ASSERT_TRUE(opened);
    EXPECT_EQ(TextAt(std::string(kEnd) + "bg/Progress/List/Suit/bg/ProgressTxt"),
              std::to_string(first->totalLikes) + "/" + std::to_string(first->totalLikes));
    auto* fill = h.find(std::string(kEnd) + "bg/Progress/List/Suit/bg/pro")->GetComponent<engine::Image>();
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.f);
    h.tap("CanvasRoot/CanvasWindows/GrowthRewardPanel/bg/dressPanel/GrowthBtnGroup/ReceiveBtn");
    h.advance(1);
    const auto& received = GrowthData::GetInstance().GrowthUnlock;
    EXPECT_NE(std::find(received.begin(), received.end(), first->ID), received.end());
}

TEST_F(ContestRoadTest, OnePressPaysOnceAndAgainStartsAFreshContest) {
    auto& h = StartDressing();
    RevealToResult();
    const int score = pk().PlayerAllScore;
    const bool win = pk().isPlayerWin;
    // The scripted draws answer the lowest value: r = 60 on a win, 50 on a loss.
    const int gold = win ? 60 * score / 100 + 20 : 50 * score / 100;
    EXPECT_EQ(TextAt(std::string(kEnd) + "bg/goldbg/Text"), std::to_string(gold));
    const int before = CurrencyData::Instance().goldNum;

    h.tap(std::string(kEnd) + "bg/GoldBan/noBtn");
    h.tap(std::string(kEnd) + "bg/GoldBan/noBtn");
    h.tap(std::string(kEnd) + "bg/GoldBan/goldBtn");
    h.advance(5);
    EXPECT_EQ(CurrencyData::Instance().goldNum, before + gold);
    EXPECT_EQ(pk().DoubleGoldNum, 1);
    EXPECT_EQ(GameData::Instance().ComPKNum(), 1);

    h.tap(std::string(kEnd) + "bg/Progress/AgainBtn");
    h.step(2);
    EXPECT_FALSE(IsOpen("PKEndPanel"));
    ASSERT_TRUE(IsOpen("ThemePanel"));
    // The old contest's clean-up did not wipe the new opponent.
    EXPECT_FALSE(pk().NPCBodyData.RoleName.empty());
    EXPECT_EQ(pk().PlayerAllScore, 0);
    h.advance(6);
    EXPECT_EQ(pk().NPCHeadID, 6);
}

TEST_F(ContestRoadTest, TheVideoPaysTheZoneUnderTheArrow) {
    auto& h = StartDressing();
    RevealToResult();
    // 2.1 s after opening the arrow is near -320 + 0.1 of its swing: the outer zone.
    const std::string label = TextAt(std::string(kEnd) + "bg/GoldBan/goldBtn/ad/Text");
    ASSERT_EQ(label.substr(0, 1), "X");
    const int multiplier = std::stoi(label.substr(1));
    const int gold = std::stoi(TextAt(std::string(kEnd) + "bg/goldbg/Text"));
    const int before = CurrencyData::Instance().goldNum;
    h.tap(std::string(kEnd) + "bg/GoldBan/goldBtn");
    h.advance(5);
    EXPECT_EQ(CurrencyData::Instance().goldNum, before + gold * multiplier);
    EXPECT_EQ(pk().DoubleGoldNum, 0);
}

// The video button's press owns the plain gold at once; a video not watched
// adds nothing, and "no" afterwards pays nothing more but goes on.
TEST_F(ContestRoadTest, AVideoNotWatchedKeepsThePlainGoldAndTheOtherButtonPaysNothingMore) {
    for (auto answer : {host::SimAdAnswer::Skip, host::SimAdAnswer::Fail}) {
        SCOPED_TRACE(static_cast<int>(answer));
        TearDown();
        SetUp();
        auto& h = StartDressing();
        h.host().ads().Placement("double_mfzs").answer = answer;
        RevealToResult();
        const int gold = std::stoi(TextAt(std::string(kEnd) + "bg/goldbg/Text"));
        const int before = CurrencyData::Instance().goldNum;
        h.tap(std::string(kEnd) + "bg/GoldBan/goldBtn");
        EXPECT_EQ(TZ::LocalDataManager::Instance().ReadGlobleData("Orvik_GoldNum", 0), before + gold);
        h.advance(3);
        EXPECT_EQ(CurrencyData::Instance().goldNum, before + gold);
        EXPECT_FALSE(h.find(std::string(kEnd) + "bg/Progress")->activeSelf());
        h.tap(std::string(kEnd) + "bg/GoldBan/noBtn");
        h.advance(5);
        EXPECT_EQ(CurrencyData::Instance().goldNum, before + gold);
        EXPECT_TRUE(h.find(std::string(kEnd) + "bg/Progress")->activeSelf());
        EXPECT_EQ(TextAt(std::string(kEnd) + "bg/goldBtn/Text"), std::to_string(before + gold));
    }
}

TEST_F(ContestRoadTest, TheSceneBarCountsContestsAndItsLastStepUnlocksTheSceneWithItsPopUp) {
    auto& h = StartDressing();
    HexloSDKControl::Instance().Shms = "1";
    // "PkEnd_UnlockScene_Times" 3#5: two contests already counted toward scene 5.
    TZ::LocalDataManager::Instance().SaveGlobleData("Orvik_PKUnlockSceneProgress", 2);
    RevealToResult();
    EXPECT_EQ(TZ::LocalDataManager::Instance().ReadGlobleData("Orvik_PKUnlockSceneProgress", 0), 3);
    EXPECT_NE(std::find(pk().UnlockSceneList.begin(), pk().UnlockSceneList.end(), 5), pk().UnlockSceneList.end());
    h.tap(std::string(kEnd) + "bg/GoldBan/noBtn");
    h.advance(6);
    ASSERT_TRUE(h.find(std::string(kEnd) + "bg/Progress")->activeInHierarchy());
    EXPECT_TRUE(h.find(std::string(kEnd) + "bg/Progress/List/Scene")->activeInHierarchy());
    EXPECT_EQ(TextAt(std::string(kEnd) + "bg/Progress/List/Scene/bg/ProgressTxt"), "3/3");
    ASSERT_TRUE(IsOpen("PKNewScenePanel"));
    EXPECT_EQ(SpriteAt("CanvasRoot/CanvasWindows/PKNewScenePanel/bg/BigIcon"), "scene_bigicon5");
    h.tap("CanvasRoot/CanvasWindows/PKNewScenePanel/bg/SureBtn");
    h.advance(1);
    EXPECT_FALSE(IsOpen("PKNewScenePanel"));
    // The unlocked scene is played next and now stands on the strip.
    h.tap(std::string(kEnd) + "bg/Progress/AgainBtn");
    h.advance(8);
    EXPECT_EQ(pk().pksceneID, 5);
    EXPECT_EQ(TextAt(std::string(kTheme) + "bg/middle/SceneTitle/Text"), "Royal Ball");
}

TEST_F(ContestRoadTest, YesOnTheContestPromptCountsAContestAndStartsTheClockBeforeTheThemeChoice) {
    auto& h = BootContest();
    h.advance(0.5);
    TZ::PanelController::Instance().Open("GuidePKPanel");
    h.step();
    EXPECT_TRUE(TZ::SettingsStore::Instance().GetBool("GuidePKShowed"));
    h.tap("CanvasRoot/CanvasWindows/GuidePKPanel/Bg/NoBtn");
    EXPECT_FALSE(IsOpen("GuidePKPanel"));
    EXPECT_FALSE(IsOpen("ThemePanel"));

    TZ::PanelController::Instance().Open("GuidePKPanel");
    h.step();
    const int opened = GameData::Instance().OpenPKNum();
    h.tap("CanvasRoot/CanvasWindows/GuidePKPanel/Bg/YesBtn");
    h.step();
    EXPECT_EQ(GameData::Instance().OpenPKNum(), opened + 1);
    EXPECT_TRUE(IsOpen("ThemePanel"));
    EXPECT_FALSE(IsOpen("GuidePKPanel"));
    const int clock = pk().PKNowTime;
    h.advance(2.05);
    EXPECT_EQ(pk().PKNowTime, clock + 2);
}

TEST_F(ContestRoadTest, AThemeItemEarnsTheBonusStarWhichCountsIntoTheTotal) {
    StartDressing();
    // Scene 1's bonus items include the dress 71000403.
    pk().SavePlayDressData(Outfit({71000201, 71000301, 71000403}));
    ASSERT_EQ(pk().PlayerBonus, 5);
    TZ::PanelController::Instance().Open("PKWaitPanel");
    game->advance(4.1);
    ASSERT_TRUE(IsOpen("PKScorePanel"));
    EXPECT_FALSE(game->find(std::string(kScore) + "bg/PlayerBan/BounsBan")->activeSelf());
    EXPECT_EQ(TextAt(std::string(kScore) + "bg/PlayerBan/BounsBan/star/Text"), "5");
    ASSERT_TRUE(RevealToWinner());
    game->advance(0.5);
    EXPECT_TRUE(game->find(std::string(kScore) + "bg/PlayerBan/BounsBan")->activeSelf());
    EXPECT_EQ(TextAt(std::string(kScore) + "bg/PlayerBan/BodyPoint/Text"), std::to_string(pk().PlayerAllScore));
}

TEST_F(ContestRoadTest, WithEveryGrowthStageReachedTheGrowthBarIsHidden) {
    auto& h = StartDressing();
    CurrencyData::Instance().HeartNum(1000000);
    RevealToResult();
    h.tap(std::string(kEnd) + "bg/GoldBan/noBtn");
    h.advance(5);
    ASSERT_TRUE(h.find(std::string(kEnd) + "bg/Progress")->activeSelf());
    EXPECT_FALSE(h.find(std::string(kEnd) + "bg/Progress/List/Suit")->activeSelf());
}

// What storage holds now, as a process started after a kill would read it.
int Stored(const testing_support::GameHarness& h, const char* key, int fallback) {
    return savefile::SaveFile(h.dataDir() / "GlobleData" / "GlobleData.es3").Read<int>(key, fallback);
}

// The first press of either button stores the plain gold and the hearts in
// its own frame; the watched video adds the rest of the multiplied gold once;
// nothing later (the other button, the rolls' end) pays again.
TEST_F(ContestRoadTest, TheFirstPressStoresThePlainRewardAndTheVideoAddsTheRestOnce) {
    const struct {
        const char* name;
        const char* first;
        const char* second;
        bool video;
    } cases[] = {
        {"no, then the video button", "noBtn", "goldBtn", false},
        {"the video, then no", "goldBtn", "noBtn", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto& h = StartDressing();
        h.host().ads().Placement("double_mfzs").delay = 0.5;  // the video plays a while
        RevealToResult();
        const int gold = std::stoi(TextAt(std::string(kEnd) + "bg/goldbg/Text"));
        const std::string label = TextAt(std::string(kEnd) + "bg/GoldBan/goldBtn/ad/Text");
        const int multiplier = std::stoi(label.substr(1));
        const int hearts = pk().isPlayerWin ? 100 : 0;  // the first contests pay 100 a win
        const int goldBefore = CurrencyData::Instance().goldNum, heartsBefore = CurrencyData::Instance().heartNum;

        h.tap(std::string(kEnd) + "bg/GoldBan/" + c.first);
        EXPECT_EQ(Stored(h, "Orvik_GoldNum", 800), goldBefore + gold);
        EXPECT_EQ(Stored(h, "Orvik_HeartNum", 0), heartsBefore + hearts);
        const int paid = c.video ? gold * multiplier : gold;
        h.advance(1);
        EXPECT_EQ(Stored(h, "Orvik_GoldNum", 800), goldBefore + paid);
        h.tap(std::string(kEnd) + "bg/GoldBan/" + c.second);
        h.advance(8);
        EXPECT_EQ(CurrencyData::Instance().goldNum, goldBefore + paid);
        EXPECT_EQ(Stored(h, "Orvik_GoldNum", 800), goldBefore + paid);
        EXPECT_EQ(Stored(h, "Orvik_HeartNum", 0), heartsBefore + hearts);
        EXPECT_EQ(TextAt(std::string(kEnd) + "bg/goldBtn/Text"), std::to_string(goldBefore + paid));
        EXPECT_EQ(pk().DoubleGoldNum, c.video ? 0 : 1);
    }
}

// The growth reward taken on the result screen pays its gold there, and the
// result's gold display follows it.
TEST_F(ContestRoadTest, TheResultsGoldFollowsAGrowthRewardTakenThere) {
    auto& h = StartDressing();
    CurrencyData::Instance().HeartNum(GrowthData::Instance().GetTargetGrowthTotalLikes() - 1);
    RevealToResult(true);
    h.tap(std::string(kEnd) + "bg/GoldBan/noBtn");
    const std::string receive = "CanvasRoot/CanvasWindows/GrowthRewardPanel/bg/dressPanel/GrowthBtnGroup/ReceiveBtn";
    for (int i = 0; i < 100 && !h.find(receive); ++i) h.advance(0.1);
    ASSERT_NE(h.find(receive), nullptr);
    h.advance(0.5);
    const int before = CurrencyData::Instance().goldNum;
    h.tap(receive);
    h.advance(0.5);
    EXPECT_GT(CurrencyData::Instance().goldNum, before);
    EXPECT_EQ(Stored(h, "Orvik_GoldNum", 800), CurrencyData::Instance().goldNum);  // before the pop-up is confirmed
    EXPECT_EQ(TextAt(std::string(kEnd) + "bg/goldBtn/Text"), std::to_string(CurrencyData::Instance().goldNum));
    h.tap("CanvasRoot/CanvasWindows/RewardPanel/bg/yesBtn");
    h.advance(1);
    EXPECT_EQ(Stored(h, "Orvik_GoldNum", 800), CurrencyData::Instance().goldNum);
    EXPECT_EQ(TextAt(std::string(kEnd) + "bg/goldBtn/Text"), std::to_string(CurrencyData::Instance().goldNum));
}

}  // namespace

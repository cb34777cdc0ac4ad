// The growth road screen and the growth reward pop-up: the bars animated
// since the last visit, stage by stage on the fixed clock; a reached stage
// paying its gold and suit once; the dress button asking before it replaces
// saved work 1; the praise suit; the road's table check.
#include <gtest/gtest.h>

#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "game/contest/PKData.h"
#include "game/dress/DressData.h"
#include "game/dress/SuitRewardType.h"
#include "game/dress/WorksData.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/GrowthData.h"
#include "game/meta/GrowthItem.h"
#include "game/meta/GrowthPanel.h"
#include "game/meta/GuideData.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "tests/game/dress/GameFixture.h"

namespace {

constexpr const char* kContent = "CanvasRoot/Canvas/GrowthPanel/bg/Mask/GrowthScroll/Viewport/Content/";
constexpr const char* kSuit = "CanvasRoot/CanvasWindows/GrowthRewardPanel/bg/dressPanel/GrowthBtnGroup/";

class GrowthRoadTest : public dress_test::GameFixture {
protected:
    static GrowthData& growth() { return GrowthData::GetInstance(); }
    static CurrencyData& currency() { return CurrencyData::GetInstance(); }
    static bool IsOpen(const char* panel) { return TZ::PanelController::Instance().Find(panel) != nullptr; }
    // Three stages at 100, 300 and 600 hearts, paying 200, 300 and 500 gold.
    static void SmallRoad() {
        growth().GrowupTableDic.clear();
        const int likes[] = {100, 300, 600}, gold[] = {200, 300, 500};
        const char* suits[] = {"71000404#71000804", "71000554#71000604", "71001003"};
        for (int i = 0; i < 3; ++i) {
            GrowupJsonObject row;
            row.ID = i + 1;
            row.totalLikes = likes[i];
            row.coinReward = gold[i];
            row.suitReward = suits[i];
            row.hairColor = "8E5A3C#6B3E26";
            row.skinColor = "F7D2BE";
            growth().GrowupTableDic.Add(i + 1, row);
        }
    }
    static GrowthPanel* Panel() { return dynamic_cast<GrowthPanel*>(TZ::PanelController::Instance().Find("GrowthPanel")); }
    std::string Item(int id) const { return std::string(kContent) + "GrowthItem" + std::to_string(id); }
    float Bar(int id) const { return game->find(Item(id) + "/Slider")->GetComponent<engine::Slider>()->value(); }
    bool Shown(const std::string& path) const {
        engine::Node* n = game->find(path);
        return n && n->activeInHierarchy();
    }
    // Opens the road and steps until its bars start (it opens behind the
    // loading cover); false when no blocker came up, i.e. nothing moves.
    bool OpenRoad() {
        TZ::PanelController::Instance().Open("GrowthPanel");
        auto blocking = [this] {
            engine::Node* mb = game->find("CanvasRoot/Canvas/GrowthPanel/bg/mb");
            return mb && mb->activeSelf();
        };
        for (int i = 0; i < 600 && !blocking() && !(Panel() && Panel()->ItemDic.size() == 3); ++i) game->step();
        return blocking();
    }
    void CloseRoad() {
        TZ::PanelController::Instance().Close("GrowthPanel");
        for (int i = 0; i < 600 && Panel(); ++i) game->step();
        ASSERT_EQ(Panel(), nullptr);
    }
};

TEST_F(GrowthRoadTest, TheBarsRunStageByStageFromTheLastVisitOnTheFixedClock) {
    Boot();
    SmallRoad();
    currency().heartNum = 350;
    ASSERT_TRUE(OpenRoad());
    // The new total is recorded as the newest reached stage starts.
    EXPECT_EQ(currency().growthOldHeart, 350);
    struct Mark {
        double at;
        float bar1, bar2, bar3;  // < 0: strictly between 0 and 1
    };
    const std::vector<Mark> marks = {
        {0.25, -1, 0, 0},       // stage 1 runs first
        {0.75, 1, -1, 0},       // then stage 2, half a second later
        {1.25, 1, 1, 50.f / 300},  // stage 3 from 1 s on, stopping at 50 of 300
    };
    double t = 0;
    for (const Mark& m : marks) {
        SCOPED_TRACE(testing::Message() << "t=" << m.at);
        game->advance(m.at - t);
        t = m.at;
        const float want[] = {m.bar1, m.bar2, m.bar3};
        for (int id = 1; id <= 3; ++id) {
            if (want[id - 1] < 0) {
                EXPECT_GT(Bar(id), 0) << id;
                EXPECT_LT(Bar(id), 1) << id;
            } else {
                EXPECT_NEAR(Bar(id), want[id - 1], 1e-3) << id;
            }
        }
    }
    EXPECT_TRUE(Shown("CanvasRoot/Canvas/GrowthPanel/bg/mb"));  // held for 3 × 0.5 s
    game->advance(0.3);
    EXPECT_FALSE(Shown("CanvasRoot/Canvas/GrowthPanel/bg/mb"));
    game->advance(1.0);
    // Stages 1 and 2 unlocked and bob their hands; stage 3 is still covered.
    for (int id : {1, 2}) {
        EXPECT_FALSE(Shown(Item(id) + "/Mask")) << id;
        EXPECT_TRUE(Shown(Item(id) + "/hand")) << id;
    }
    EXPECT_TRUE(Shown(Item(3) + "/Mask"));
    EXPECT_FALSE(Shown(Item(3) + "/hand"));
    CloseRoad();

    // Next visit with 380 hearts: only stage 3 moves, after 2 × 0.5 s, and
    // the shown total stays, so it moves again next time.
    currency().heartNum = 380;
    ASSERT_TRUE(OpenRoad());
    EXPECT_NEAR(Bar(3), 50.f / 300, 1e-3);
    game->advance(0.95);
    EXPECT_NEAR(Bar(3), 50.f / 300, 1e-3);
    game->advance(0.3);
    EXPECT_NEAR(Bar(3), 80.f / 300, 1e-3);
    EXPECT_EQ(currency().growthOldHeart, 350);
    CloseRoad();

    // No new hearts since: nothing moves and nothing holds touches.
    currency().growthOldHeart = 380;
    EXPECT_FALSE(OpenRoad());
}

TEST_F(GrowthRoadTest, AReachedStagePaysItsGoldAndSuitOnceAndShowsTheDressButton) {
    Boot();
    SmallRoad();
    currency().heartNum = 350;
    currency().growthOldHeart = 350;  // reached before: no animation
    OpenRoad();
    game->advance(0.5);
    auto& dress = DressData::GetInstance();
    const int gold = currency().goldNum;
    const int doubles = PKData::GetInstance().DoubleGoldNum;

    // "Later" grants nothing.
    game->tap(Item(2));
    game->advance(0.5);
    ASSERT_TRUE(IsOpen("GrowthRewardPanel"));
    game->tap(std::string(kSuit) + "GrowCloseBtn");
    game->advance(0.5);
    EXPECT_FALSE(IsOpen("GrowthRewardPanel"));
    EXPECT_FALSE(dress.GetDressForUnlock(71000554));

    game->tap(Item(2));
    game->advance(0.5);
    game->tap(std::string(kSuit) + "ReceiveBtn");
    game->advance(0.5);
    EXPECT_FALSE(IsOpen("GrowthRewardPanel"));
    EXPECT_TRUE(dress.GetDressForUnlock(71000554));
    EXPECT_TRUE(dress.GetDressForUnlock(71000604));
    EXPECT_EQ(growth().GrowthUnlock, (std::vector<int>{2}));
    EXPECT_EQ(PKData::GetInstance().DoubleGoldNum, doubles + 1);
    ASSERT_TRUE(IsOpen("RewardPanel"));
    game->tap("CanvasRoot/CanvasWindows/RewardPanel/bg/yesBtn");
    game->advance(0.6);
    EXPECT_EQ(currency().goldNum, gold + 300);
    // Item 2 turns received; item 1 is untouched.
    EXPECT_TRUE(Shown(Item(2) + "/revice"));
    EXPECT_FALSE(Shown(Item(2) + "/spr/GoldBan"));
    EXPECT_FALSE(Shown(Item(2) + "/hand"));
    EXPECT_TRUE(Shown(Item(1) + "/hand"));
    EXPECT_FALSE(Shown(Item(1) + "/revice"));

    // Received stays received, and its item no longer opens the pop-up.
    CloseRoad();
    OpenRoad();
    game->advance(0.5);
    EXPECT_TRUE(Shown(Item(2) + "/revice"));
    EXPECT_FALSE(game->find(Item(2))->GetComponent<engine::Button>()->interactable());
    game->tap(Item(2));
    game->advance(0.5);
    EXPECT_FALSE(IsOpen("GrowthRewardPanel"));
    EXPECT_EQ(currency().goldNum, gold + 300);
}

TEST_F(GrowthRoadTest, TheDressButtonAsksBeforeItReplacesSavedWorkOne) {
    struct Case {
        const char* name;
        bool workOne;        // saved work 1 exists before the tap
        const char* answer;  // the hint's button, none when no hint is due
        bool replaced;
    };
    const Case cases[] = {
        {"no work 1: saved at once", false, nullptr, true},
        {"no keeps work 1", true, "noBtn", false},
        {"yes replaces work 1", true, "yesBtn", true},
    };
    const std::string hint = "CanvasRoot/CanvasWindows/HintPanel";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        SmallRoad();
        currency().heartNum = 350;
        currency().growthOldHeart = 350;
        growth().GrowthUnlock = {2};
        auto& works = WorksData::GetInstance();
        if (c.workOne) {
            ZafirelData old;
            old.RoleName = "Mine";
            old.BodyColor = "AAAAAA";
            works.worksID = 1;
            works.SaveAvatarDressData(old);
        }
        OpenRoad();
        game->advance(0.5);
        ASSERT_TRUE(Shown(Item(2) + "/revice"));
        game->tap(Item(2) + "/revice");
        game->advance(0.5);
        if (c.answer) {
            ASSERT_NE(game->find(hint), nullptr) << "asks first";
            EXPECT_EQ(works.OrvikDataDic.at(1).BodyColor, "AAAAAA") << "nothing replaced while asking";
            EXPECT_FALSE(IsOpen("DressPanel"));
            game->tap(hint + "/bg/" + c.answer);
            game->advance(1.5);
            EXPECT_EQ(game->find(hint), nullptr);
        } else {
            EXPECT_EQ(game->find(hint), nullptr) << "nothing to ask";
        }
        // The dressing screen loads behind its cover; step until it is up.
        for (int i = 0; i < 600 && c.replaced && !(IsOpen("DressPanel") && !IsOpen("GrowthPanel")); ++i) game->step();
        EXPECT_EQ(IsOpen("DressPanel"), c.replaced);
        EXPECT_EQ(IsOpen("GrowthPanel"), !c.replaced);

        // What is on disk: read the saved works again.
        works.OrvikDataDic.clear();
        works.Init();
        ASSERT_TRUE(works.OrvikDataDic.contains(1));
        const ZafirelData& saved = works.OrvikDataDic.at(1);
        if (c.replaced) {
            EXPECT_EQ(saved.BodyColor, "F7D2BE");
            EXPECT_EQ(saved.FrontHairColor, "8E5A3C");
            EXPECT_EQ(saved.BackHairColor, "6B3E26");
            if (c.workOne) { EXPECT_EQ(saved.RoleName, "Mine") << "the character stays; its outfit becomes the suit"; }
            ASSERT_TRUE(saved.DressBodyDataDic.has_value());
            int suitItems = 0;
            for (const auto& [category, slots] : *saved.DressBodyDataDic)
                for (const auto& [slot, id] : slots) suitItems += (id == 71000554 || id == 71000604);
            EXPECT_EQ(suitItems, 2) << "stage 2's suit is saved work 1";
        } else {
            EXPECT_EQ(saved.BodyColor, "AAAAAA");
            EXPECT_EQ(saved.RoleName, "Mine");
        }
        game.reset();
        dress_test::ResetGameState();
    }
}

TEST_F(GrowthRoadTest, ThePraiseSuitComesFromItsGlobalRowWithoutGoldOrStage) {
    Boot();
    auto& dress = DressData::GetInstance();
    const int gold = currency().goldNum;
    TZ::PanelController::Instance().Open("GrowthRewardPanel", {SuitRewardType::Praise});
    game->advance(0.5);
    game->tap(std::string(kSuit) + "ReceiveBtn");
    game->advance(0.5);
    for (int id : {71000405, 71000905, 71000806}) {
        EXPECT_TRUE(dress.GetDressForUnlock(id)) << id;
        EXPECT_NE(std::find(dress.DressNewList.begin(), dress.DressNewList.end(), id), dress.DressNewList.end()) << id;
    }
    EXPECT_FALSE(IsOpen("RewardPanel"));
    EXPECT_TRUE(growth().GrowthUnlock.empty());
    EXPECT_EQ(currency().goldNum, gold);
}

TEST_F(GrowthRoadTest, ClosingTheRoadMarksItsHintAndGoesHome) {
    Boot();
    OpenRoad();
    game->advance(1.0);
    game->tap("CanvasRoot/Canvas/GrowthPanel/bg/closeBtn");
    game->advance(3.5);  // home opens behind the loading cover
    EXPECT_FALSE(IsOpen("GrowthPanel"));
    EXPECT_TRUE(IsOpen("Main"));
    EXPECT_TRUE(GuideData::GetInstance().GetShowGuide(GuideType::BackMain));
}

TEST_F(GrowthRoadTest, ARoadWhoseStageNeedsNoMoreHeartsThanTheOneBeforeEndsThere) {
    struct Case {
        std::vector<int> likes;
        size_t kept;
    };
    const std::vector<Case> cases = {
        {{100, 300, 600}, 3},
        {{100, 300, 300, 900}, 2},
        {{0, 300}, 0},
        {{100, 50}, 1},
    };
    Boot();
    for (const Case& c : cases) {
        growth().GrowupTableDic.clear();
        for (size_t i = 0; i < c.likes.size(); ++i) {
            GrowupJsonObject row;
            row.ID = static_cast<int>(i) + 1;
            row.totalLikes = c.likes[i];
            growth().GrowupTableDic.Add(row.ID, row);
        }
        growth().CheckRoad();
        EXPECT_EQ(growth().GrowupTableDic.size(), c.kept) << c.likes.size() << " stages";
    }
    EXPECT_TRUE(game->logs().Contains("the road ends before it"));
}

}  // namespace

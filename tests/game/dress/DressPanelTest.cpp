/*
 * Drives the dressing screen with taps and simulated time on a booted game, then compares the
 * shared model in DressData, the clothes on the character and the panel's nodes. A typical test
 * opens the screen in normal or contest mode, taps a tab, waits out the zoom and taps a cell by
 * its position in the open grid. The model, the character and the cell pool are singletons, so the
 * tests that go through several setups drop the game and reset its state before the next boot.
 * Tests that change tables, hooks or switches do so before the screen opens when the opening has
 * to read them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/Game.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKeys.h"
#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "game/dress/ConstClass.h"
#include "game/dress/DressData.h"
#include "game/dress/IdList.h"
#include "game/dress/GameData.h"
#include "game/dress/screen/DressItem.h"
#include "game/dress/screen/DressItemPool.h"
#include "game/dress/screen/DressPanel.h"
#include "game/dress/screen/DressViewTools.h"
#include "game/dress/screen/TypeItem.h"
#include "game/dress/spine/SpineItem.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/BoneFollower.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/TweenManager.h"
#include "sdk/facade/HexloSDKControl.h"
#include "tests/game/dress/DressScreenFixture.h"
#include "tests/support/ScreenBoxes.h"

namespace dress_test {
namespace {

class DressPanelTest : public DressScreenFixture {
protected:
    // `child` is a path below the panel root; the result is null when no such node exists, for
    // instance after the panel has closed.
    engine::Node* Find(const std::string& child) const { return game->find(std::string(kPanel) + "/" + child); }
    // A missing node counts as not shown, and so does one whose parent is inactive.
    // EXPECT_FALSE(Shown(...)) therefore holds for absent nodes as well as hidden ones.
    bool Shown(const std::string& child) const {
        engine::Node* n = Find(child);
        return n && n->activeInHierarchy();
    }
    bool ShownPath(const std::string& path) const {
        engine::Node* n = game->find(path);
        return n && n->activeInHierarchy();
    }
    // The shared list holds cells under another pointer type, and the cast down to DressItem is
    // unchecked, so the list must hold nothing but DressItem cells when this runs.
    std::shared_ptr<DressItem> CellAt(int index) const {
        return std::static_pointer_cast<DressItem>(DressData::GetInstance().TargetDressList->at(index));
    }
    // Keeps the order of the list, which is what the tests compare as grid order. Hidden cells are
    // included, because the active state of their nodes is not looked at.
    std::vector<int> GridIds() const {
        std::vector<int> ids;
        for (const auto& cell : *DressData::GetInstance().TargetDressList)
            ids.push_back(std::static_pointer_cast<DressItem>(cell)->dressid);
        return ids;
    }
    // Opens the category and taps the cell of `id`.
    void Wear(int big, int id) {
        // The tab has to come first: CellOf looks the id up in the grid that is open at that
        // moment.
        game->tap(Tab(big));
        game->advance(0.6);  // past the zoom, whose blocker takes touches
        const int at = CellOf(id);
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // own checks still run after the failure is recorded.
        ASSERT_GE(at, 0) << id << " is not in its grid";
        game->tap(Cell(at));
        game->advance(0.1);
    }
    // Reads x alone, which stands for the zoom as long as the panel is scaled evenly on both axes.
    float BodyScale() const { return Find("BodyPanel")->localScale().x; }
};

TEST_F(DressPanelTest, NormalModeOpensOnTheSlotsDefaultCharacterWithEveryTabAndTheSkinColours) {
    OpenDress(OpenDressType::Dress);
    ASSERT_NE(game->find(kPanel), nullptr);
    for (int big = 1; big <= 17; ++big) EXPECT_NE(game->find(Tab(big)), nullptr) << big;
    EXPECT_TRUE(Shown("TypeScroll/Viewport/Content/TypeItem1/Checkmark")) << "the body tab opens first";
    EXPECT_FALSE(Shown("TypeScroll/Viewport/Content/TypeItem2/Checkmark"));
    // Slot 1 has no saved character: its default, character row 2.
    EXPECT_EQ(Worn(2), std::vector<int>{71000202});
    EXPECT_EQ(Worn(17), std::vector<int>{71001702});
    EXPECT_TRUE(RoleWears("71000202"));
    EXPECT_EQ(DressData::GetInstance().DressRoleName, "Mira");
    // The parentheses matter: (5, 0) builds five zeros, one for each cell without a dress id,
    // while braces would build the two values 5 and 0.
    EXPECT_EQ(GridIds(), (std::vector<int>(5, 0))) << "one cell per skin colour";
    EXPECT_TRUE(Shown("bg"));
    EXPECT_FALSE(Shown("pkbg"));
    EXPECT_FALSE(Shown("PlayerPro"));
    // A freshly opened outfit counts as saved. The tests below see the flag drop with a tap on a
    // cell.
    EXPECT_TRUE(DressData::GetInstance().isSave);
}

TEST_F(DressPanelTest, ContestModeWearsTheStartingOutfitAndTheOpponentsBarFillsWithTwoRemarks) {
    OpenDress(OpenDressType::PK);
    ASSERT_NE(game->find(kPanel), nullptr);
    EXPECT_EQ(Worn(5), std::vector<int>{71000553});
    EXPECT_EQ(Worn(11), std::vector<int>{71001135});
    EXPECT_EQ(SpineManager::GetInstance().DressRole->FrontHairColorID(), "6B3E26");
    // Fatal on purpose, since the next lines dereference nodes below PlayerPro.
    ASSERT_TRUE(Shown("PlayerPro"));
    auto* bar = Find("PlayerPro/pro")->GetComponent<engine::Image>();
    auto* remark = Find("PlayerPro/dialog/Text")->GetComponent<engine::Text>();
    const auto& talk = *DressData::GetInstance().RecommendData;

    game->advance(20);
    ASSERT_TRUE(Shown("PlayerPro/dialog")) << "the first remark at second 20";
    EXPECT_EQ(remark->text(), DressViewTools::LangText(talk.dialogueA));
    EXPECT_GT(bar->fillAmount(), 0.f);
    // At second 20 the bar has started but is under a fifth; it is expected to be full at the
    // check made at second 271.
    EXPECT_LT(bar->fillAmount(), 0.2f);
    // Second 31 on the clock, one second past the ten that the first remark stays.
    game->advance(11);
    EXPECT_FALSE(Shown("PlayerPro/dialog")) << "a remark goes after 10 seconds";

    // Now 20 + 11 + 240 = 271 seconds after opening. The text is compared without asking whether
    // the bubble is still visible, so it does not matter if the second remark has already gone.
    game->advance(240);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.f);
    EXPECT_EQ(remark->text(), DressViewTools::LangText(talk.dialogueB));
    game->advance(30);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.f) << "nothing further once complete";
    EXPECT_FALSE(Shown("PlayerPro/dialog"));
}

TEST_F(DressPanelTest, CellsWearReplaceAndTakeOffItemsInTheModelAndOnTheCharacter) {
    OpenDress(OpenDressType::Dress);
    game->tap(Tab(9));
    game->advance(0.6);
    EXPECT_EQ(GridIds().front(), 71000900) << "the take-off cell leads";
    EXPECT_TRUE(CellAt(0)->isClick) << "selected while the category is empty";
    // `isClick` and the checkmark are separate: the take-off cell is selected but carries no
    // visible mark.
    EXPECT_FALSE(ShownPath(Cell(0, "Checkmark")));

    Wear(9, 71000901);
    EXPECT_EQ(Worn(9), std::vector<int>{71000901});
    EXPECT_TRUE(RoleWears("71000901"));
    EXPECT_TRUE(CellAt(CellOf(71000901))->isClick);
    EXPECT_FALSE(DressData::GetInstance().isSave);

    // Tapping the take-off cell has to empty the slot in the model and remove the picture from the
    // character, so both are checked. Its own id must not end up as a worn item.
    Wear(9, 71000900);
    EXPECT_TRUE(Worn(9).empty());
    EXPECT_FALSE(RoleWears("71000901"));

    Wear(2, 71000201);
    EXPECT_EQ(Worn(2), std::vector<int>{71000201}) << "an item of the same slot is replaced";
    EXPECT_FALSE(RoleWears("71000202"));

    Wear(4, 71000401);
    EXPECT_EQ(Worn(4), std::vector<int>{71000401});
    EXPECT_TRUE(Worn(5).empty()) << "a dress displaces the shirt";
    EXPECT_TRUE(Worn(6).empty()) << "and the skirt";
}

TEST_F(DressPanelTest, ASecondTapOnTheSelectedCellChangesNothingButMarksTheOutfitUnsaved) {
    OpenDress(OpenDressType::Dress);
    // The default character already wears 71000202, as the first test shows, so this single tap
    // lands on a cell that is selected from the start. With another id it would test replacement
    // instead.
    Wear(2, 71000202);
    EXPECT_EQ(Worn(2), std::vector<int>{71000202});
    EXPECT_TRUE(RoleWears("71000202"));
    EXPECT_FALSE(DressData::GetInstance().isSave);
}

TEST_F(DressPanelTest, ALockedItemInNormalModeIsUnlockedByTheRewardAndWornAndStaysUnlocked) {
    OpenDress(OpenDressType::Dress);
    // With no delay set on the ad placement, the reward arrives within the 0.1 seconds Wear lets
    // pass after the tap, so the item is unlocked and worn when Wear returns.
    Wear(2, 71000204);
    EXPECT_NE(TZ::PanelController::Instance().Find("RewardPanel"), nullptr) << "the reward pop-up shows the item";
    EXPECT_EQ(Worn(2), std::vector<int>{71000204});
    EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(71000204));
    EXPECT_FALSE(ShownPath(Cell(CellOf(71000204), "video")));

    // The check above could be met from memory alone; only a restart shows that the unlock can be
    // loaded again.
    Restart();
    EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(71000204)) << "the unlock reached the save file";
}

TEST_F(DressPanelTest, ARewardThatArrivesAfterTheScreenClosedStillUnlocksTheItem) {
    OpenDress(OpenDressType::Dress);
    // Must be set before the tap that requests the reward. Wear runs 0.1 seconds after its tap, so
    // the reward is still on its way at the first check, and the 3 seconds after Close carry the
    // clock past the delay.
    game->host().ads().Placement("dj_mfzs").delay = 2;
    Wear(2, 71000204);
    EXPECT_FALSE(DressData::GetInstance().GetDressForUnlock(71000204)) << "no reward yet";
    Close();
    game->advance(3);
    EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(71000204));
}

TEST_F(DressPanelTest, ALockedItemInContestModeIsTriedOnWithThePopUpAndClosingDropsIt) {
    OpenDress(OpenDressType::PK);
    game->tap(Tab(2));
    game->advance(0.6);
    // Wear is not used here because the cell's position is needed before the tap, to look at its
    // lock mark.
    const int at = CellOf(71000204);
    EXPECT_TRUE(ShownPath(Cell(at, "adBan")));
    game->tap(Cell(at));
    game->advance(0.1);
    ASSERT_TRUE(Shown("VideoBan"));
    EXPECT_TRUE(RoleWears("71000204")) << "tried on";
    // Trying on changes the character but not the model. That difference is what lets closing the
    // pop-up go back to the worn hair, which the last two checks confirm.
    EXPECT_EQ(Worn(2), std::vector<int>{71000201}) << "the model keeps the worn hair";
    EXPECT_FALSE(DressData::GetInstance().GetDressForUnlock(71000204));

    game->tap(std::string(kPanel) + "/VideoBan/Image/bg/closeBtn");
    game->advance(0.1);
    EXPECT_FALSE(Shown("VideoBan"));
    EXPECT_FALSE(RoleWears("71000204"));
    EXPECT_TRUE(RoleWears("71000201"));
}

TEST_F(DressPanelTest, ContestGridsListTheTakeOffRowThenTheThemeItemsThenTheRest) {
    Boot();
    // The hook is replaced after the boot and before the screen opens, so it is in place when the
    // grid is built.
    DressData::GetInstance().ThemeBonusDressUp = [] { return std::vector<int>{71000903}; };
    OpenDress(OpenDressType::PK);
    game->tap(Tab(9));
    game->advance(0.2);
    // 71000903 moves from its place between 902 and 904 to just behind the take-off row; the
    // others keep their ascending order.
    EXPECT_EQ(GridIds(), (std::vector<int>{71000900, 71000903, 71000901, 71000902, 71000904, 71000905}));
    EXPECT_TRUE(CellAt(1)->star->node()->activeSelf()) << "the theme item carries the star";
    EXPECT_FALSE(CellAt(2)->star->node()->activeSelf());
}

// What a grid lists: a take-off cell only for categories that may be emptied
// (never Dress, shirt, skirt or Pants), and rows marked `isIp` only while the
// publisher's switch "shms" is "1".
TEST_F(DressPanelTest, GridsHideTheTakeOffCellOfTheBodyClothesAndIpRowsWhileTheSwitchIsOff) {
    Boot();
    // Taken by reference, so the rows added and changed below are the ones the screen reads when
    // it opens.
    auto& table = DressData::GetInstance().DressUpTableDic;
    struct TakeOff {
        int big, id;
        int like;  // a row of the category, for the rows the shipped table lacks
        bool listed;
    };
    // `like` is 0 for the two categories whose take-off row is expected in the table already; the
    // other four name a row to copy if theirs is absent.
    const TakeOff takeOffs[] = {{4, 71000400, 71000401, false}, {5, 71000500, 71000551, false},
                                {6, 71000600, 71000601, false}, {11, 71001100, 71001131, false},
                                {7, 71000700, 0, true},         {9, 71000900, 0, true}};
    for (const TakeOff& t : takeOffs)
        if (!table.contains(t.id)) {
            ASSERT_NE(table.Find(t.like), nullptr) << t.like;
            // A copy, not a reference: the template row must keep its own id and model, and the
            // new row must not depend on an entry of the table while the table grows.
            DressUpJsonObject row = *table.Find(t.like);
            row.ID = t.id;
            // These two fields turn the copied garment into a take-off row; without them it would
            // stay a normal item that happens to have the take-off id.
            row.dressModel = DressModel::Delete;
            row.unlockType = 0;
            table.Add(t.id, row);
        }
    // Only 71000402 is marked. Its neighbour 71000401 stays unmarked and has to show under both
    // values of the switch.
    table.Find(71000402)->isIp = true;
    for (const char* shms : {"0", "1"}) {
        SCOPED_TRACE(shms);
        HexloSDKControl::Instance().Shms = shms;
        OpenDress(OpenDressType::Dress);
        for (const TakeOff& t : takeOffs) {
            game->tap(Tab(t.big));
            game->advance(0.6);
            const int at = CellOf(t.id);
            ASSERT_GE(at, 0) << t.id;
            // A hidden row still has a cell in the list and is only switched inactive. That is why
            // CellOf must find it first, and why the node's own active flag is the thing to
            // compare.
            EXPECT_EQ(Cells()[at]->activeSelf(), t.listed) << t.id;
        }
        game->tap(Tab(4));
        game->advance(0.6);
        EXPECT_EQ(Cells()[CellOf(71000402)]->activeSelf(), std::string(shms) == "1");
        EXPECT_TRUE(Cells()[CellOf(71000401)]->activeSelf());
        // The screen is closed so that the next round opens it afresh under the other value of the
        // switch.
        Close();
    }
}

// Tabs open with finished contests ("lockTab" of their category): a locked
// tab shows its lock and, when touched, a bubble instead of its grid. The
// contest dressing locks none.
TEST_F(DressPanelTest, TabsOpenWithFinishedContestsAndALockedTabAnswersWithItsBubble) {
    struct Case {
        OpenDressType mode;
        int finished;
        std::vector<int> locked;  // of Bag (14), Wings (15), Tail (16)
    };
    // Two and three finished contests sit on either side of the limit: 15 and 16 are locked at 2
    // and open at 3. The last case has none finished, yet contest mode locks nothing.
    const Case cases[] = {{OpenDressType::Dress, 0, {15, 16}},
                          {OpenDressType::Dress, 2, {15, 16}},
                          {OpenDressType::Dress, 3, {}},
                          {OpenDressType::PK, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " after " << c.finished);
        Boot();
        // Set between boot and opening, so the tabs are built with this count.
        GameData::Instance().ComPKNum(c.finished);
        OpenDress(c.mode);
        auto& dress = DressData::GetInstance();
        for (int big : {14, 15, 16}) {
            SCOPED_TRACE(big);
            const bool locked = std::find(c.locked.begin(), c.locked.end(), big) != c.locked.end();
            auto tab = std::static_pointer_cast<TypeItem>(dress.DressTypeDic.at(static_cast<BigEquipType>(big)));
            EXPECT_EQ(tab->lockImg->node()->activeSelf(), locked);
            game->tap(Tab(big));
            game->advance(0.6);
            // A locked tab must leave the open group as it was. In the first case the tap on 14
            // opens group 14, and the taps on 15 and 16 may not change it to their own.
            EXPECT_EQ(dress.currentOpenGroup == static_cast<BigEquipType>(big), !locked);
            // The bubble node exists on open tabs too, merely inactive, so it can be required
            // before the lock state is considered.
            engine::Node* bubble = tab->tip.get();
            ASSERT_NE(bubble, nullptr);
            EXPECT_EQ(bubble->activeSelf(), locked);
            if (locked) {
                auto* text = bubble->Find("text")->GetComponent<engine::Text>();
                EXPECT_EQ(text->text(), DressViewTools::LangText(13008));
                game->advance(2);
                EXPECT_FALSE(bubble->activeSelf()) << "the bubble goes by itself";
            }
        }
        // The game goes first, then the state it was using. Otherwise this case's count of
        // finished contests could carry over into the next.
        game.reset();
        ResetGameState();
    }
}

// The contest's theme tip shows beside the character, never over its face:
// neither in the whole-body view nor zoomed on the head.
TEST_F(DressPanelTest, TheContestTipNeverCoversTheFace) {
    OpenDress(OpenDressType::PK);
    SpineItem& role = *SpineManager::GetInstance().DressRole;
    // Hangs an empty node on a bone, which makes the bone's place readable as an ordinary node
    // position while the character moves and zooms.
    auto follower = [&role](const char* bone) {
        engine::Node* n = engine::Node::Create(std::string("follow_") + bone, role._SkeletonView->node());
        n->AddComponent<skeleton::BoneFollower>()->SetBone(role._SkeletonView.get(), bone);
        return n;
    };
    engine::Node* head = follower("head");
    engine::Node* body = follower("body");
    // Half a second into the remark, which stays for ten. The two rounds below take about 1.2
    // seconds, so it is still up at both measurements.
    game->advance(20.5);
    ASSERT_TRUE(Shown("PlayerPro/dialog")) << "the tip of second 20";
    for (int big : {4, 2}) {  // the dresses, then the hair (zoomed in)
        SCOPED_TRACE(big);
        game->tap(Tab(big));
        game->advance(0.6);
        ASSERT_TRUE(Shown("PlayerPro/dialog"));
        // The face picture: 170 x 110 skeleton units, centred 80 above the
        // head bone, which sits 250 above the body bone.
        const engine::Vec3 h = head->position(), b = body->position();
        // The known 250 units between the two bones give the current size of one unit, whatever
        // the zoom. If they are 200 apart on screen, a unit is 0.8, and the face box becomes 136
        // by 88, centred 64 above the head bone.
        const float unit = std::hypot(h.x - b.x, h.y - b.y) / 250.f;
        const float cx = h.x, cy = h.y + 80 * unit, hw = 85 * unit, hh = 55 * unit;
        const testing_support::ScreenBox face{cx - hw, cy - hh, cx + hw, cy + hh};
        const testing_support::ScreenBox tip = testing_support::BoxOf(*Find("PlayerPro/dialog"));
        EXPECT_FALSE(tip.Overlaps(face)) << "tip " << tip.ToString() << ", face " << face.ToString();
    }
}

TEST_F(DressPanelTest, TheHairColourStripPaintsOnlyTheChosenLayer) {
    OpenDress(OpenDressType::Dress);
    game->tap(Tab(2));
    game->advance(0.6);
    // The flag alone does not open the strip: the panel acts on it when the broadcast arrives, so
    // the flag has to be set first. Closing and reopening further down follow the same order.
    DressData::GetInstance().isOpenColor = true;
    TZ::EventCenter::Broadcast(EventType::UpdateDressPanelUI, true, true);
    game->advance(0.1);
    ASSERT_TRUE(Shown("ColorScroll"));
    const std::string strip = std::string(kPanel) + "/ColorScroll";
    EXPECT_EQ(DressData::GetInstance().ColorItemDic.size(), DressData::GetInstance().ColorTableDic.size());
    auto& role = *SpineManager::GetInstance().DressRole;
    const std::string front = role.FrontHairColorID();

    // Switches the strip to the back layer. The swatch tapped next paints whichever layer is
    // chosen, so swapping the two taps would colour the front.
    game->tap(strip + "/backBtn");
    game->tap(strip + "/Scroll/Viewport/Content/ColorItem");  // the first swatch
    EXPECT_EQ(role.BackHairColorID(), DressData::GetInstance().GetColorForID(1)->HairColor);
    // Compared with the colour read before the taps, so the check does not depend on which colour
    // the default character has.
    EXPECT_EQ(role.FrontHairColorID(), front) << "the front layer keeps its colour";
    EXPECT_TRUE(game->find(strip + "/backBtn/Image")->activeSelf());

    // Reopened, the strip is on the front layer again and makes no new swatches.
    DressData::GetInstance().isOpenColor = false;
    TZ::EventCenter::Broadcast(EventType::UpdateDressPanelUI, true, true);
    DressData::GetInstance().isOpenColor = true;
    TZ::EventCenter::Broadcast(EventType::UpdateDressPanelUI, true, true);
    EXPECT_EQ(DressData::GetInstance().chooseHairColor, 0);
    // One child for each colour row even after the second opening; swatches made again would
    // double the count.
    EXPECT_EQ(game->find(strip + "/Scroll/Viewport/Content")->childCount(), DressData::GetInstance().ColorTableDic.size());
}

TEST_F(DressPanelTest, HeadCategoriesZoomInOnceAndBodyCategoriesZoomOutOnce) {
    OpenDress(OpenDressType::Dress);
    struct Step {
        int tab;
        float scale;
        bool blocks;  // the zoom tween runs behind the input blocker
    };
    // Tops (5) show the whole body: zoomed on the face the top would sit
    // behind the tab strip.
    const Step steps[] = {{2, 1.6f, true}, {3, 1.6f, false}, {5, 0.75f, true}, {2, 1.6f, true}, {4, 0.75f, true}, {8, 0.75f, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tab);
        game->tap(Tab(s.tab));
        // A single frame is enough for the tween to start but not to end, so the blocker can still
        // be seen. The 0.6 seconds below run it out.
        game->step();
        EXPECT_EQ(Shown("mb"), s.blocks);
        game->advance(0.6);
        EXPECT_NEAR(BodyScale(), s.scale, 1e-4);
        EXPECT_FALSE(Shown("mb"));
    }
}

// The recommendation bubble (from 10 s) and the outfit card after it (for
// 15 s) sit beside the character, never over a control.
TEST_F(DressPanelTest, TheTalkAroundTheOutfitCoversNoControl) {
    OpenDress(OpenDressType::Dress);
    const char* controls[] = {"MiddleFunction/resetBtn",   "MiddleFunction/randomBtn",  "MiddleFunction/actionBtn",
                              "MiddleFunction/colorToggle", "MiddleFunction/chooseLeft", "MiddleFunction/chooseRight",
                              "MiddleFunction/InterGiftBtn", "TopFunction/roleName",     "TopFunction/closeBtn",
                              "TopFunction/InterGiftBtn",   "TypeScroll"};
    // The waits add up: the bubble is measured 10.5 seconds after opening and the card at 21.
    const struct {
        double after;  // seconds since the previous moment
        const char* talk;
    } moments[] = {{10.5, "dialog"}, {10.5, "DialogueGroup"}};
    for (const auto& m : moments) {
        game->advance(m.after);
        // Fatal, because the box of a talk element that is not on screen would say nothing about
        // what it covers.
        ASSERT_TRUE(Shown(m.talk)) << m.talk;
        const testing_support::ScreenBox talk = testing_support::BoxOf(*Find(m.talk));
        for (const char* control : controls) {
            const testing_support::ScreenBox box = testing_support::BoxOf(*Find(control));
            EXPECT_FALSE(talk.Overlaps(box)) << m.talk << " " << talk.ToString() << " covers " << control << " " << box.ToString();
        }
    }
}

TEST_F(DressPanelTest, EachTapOnARecommendedItemRaisesCompleteness) {
    OpenDress(OpenDressType::Dress);
    // Three ids separated by #, so each counted tap adds a third.
    DressData::GetInstance().RecommendData->Requirement = "71000201#71000301#71000901";
    struct Step {
        int big, id;
        float completeness;
    };
    // The fifth step reaches 4/3: the value is a running count of taps on recommended items, not a
    // share of the outfit, and it is not capped at 1.
    const Step steps[] = {
        {2, 71000201, 1 / 3.f}, {3, 71000301, 2 / 3.f}, {9, 71000901, 1},
        {2, 71000202, 1},        // not recommended: the count stays
        {2, 71000201, 4 / 3.f},  // worn again after switching away: counted again
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.id);
        Wear(s.big, s.id);
        EXPECT_FLOAT_EQ(DressData::GetInstance().Completeness, s.completeness);
    }
}

TEST_F(DressPanelTest, SwitchingTabsReusesPooledCells) {
    OpenDress(OpenDressType::Dress);
    // One pass opens every category once, with enough time for each zoom to finish so that the
    // blocker does not swallow the next tap.
    auto pass = [&] {
        for (int big = 1; big <= 17; ++big) {
            game->tap(Tab(big));
            game->advance(0.6);
        }
    };
    pass();
    // The first pass fills the pool, and the count after it is the baseline. Two more passes
    // follow, so that slow growth would show as well.
    const int warm = DressItemPool::GetInstance().CreatedCount();
    pass();
    pass();
    EXPECT_EQ(DressItemPool::GetInstance().CreatedCount(), warm) << "a warm pool makes no new cells";
    // Holds only if a tab hands its cells back before the next one asks for its own; otherwise two
    // categories would need cells at the same time.
    EXPECT_LE(warm, 7) << "no more cells than the largest category";
}

TEST_F(DressPanelTest, ThePoolQueuesACellOnceAndKeepsAtMostOneHundredAndOneWaiting) {
    OpenDress(OpenDressType::Dress);
    auto& pool = DressItemPool::GetInstance();
    std::vector<std::shared_ptr<DressItem>> cells;
    // One more than the queue may hold. All are taken before any is returned, which leaves the
    // queue empty for the count of 1 below.
    for (int i = 0; i < 102; ++i) cells.push_back(pool.Get(71000201, i, nullptr));
    pool.Remove(cells[0]);
    pool.Remove(cells[0]);
    EXPECT_EQ(pool.pool().m_queue.size(), 1u) << "returned twice, queued once";
    // Returns cells 1 to 101 on top of cell 0. Cell 100 is the 101st to wait and still fits; cell
    // 101 finds the queue full.
    for (int i = 1; i < 102; ++i) pool.Remove(cells[i]);
    EXPECT_EQ(pool.pool().m_queue.size(), 101u);
    // Destruction is checked only after a frame has run, so a removal that is deferred to the
    // frame's end has taken effect.
    game->step();
    EXPECT_EQ(cells[101]->transform.get(), nullptr) << "returned while 101 wait: destroyed";
    EXPECT_NE(cells[100]->transform.get(), nullptr);

    auto again = pool.Get(71000301, 0, nullptr);
    EXPECT_EQ(again, cells[0]) << "the oldest waiting cell comes back";
    // A reused cell must take on the new id; otherwise it would still stand for 71000201.
    EXPECT_EQ(again->dressid, 71000301);
}

TEST_F(DressPanelTest, ClosingTearsDownListenersTimersTweensAndTheSharedLists) {
    OpenDress(OpenDressType::Dress);
    // Taken while the screen is open and before the test starts tweens of its own, as an upper
    // bound for what may still run after closing.
    const size_t tweensBefore = tween::TweenManager::Get().ActiveCount();
    Wear(2, 71000201);  // starts the change effect's timer
    Wear(3, 71000301);
    // No time passes between this tap and Close, so the panel is torn down in the middle of the
    // zoom out from the head view.
    game->tap(Tab(4));  // a zoom tween in flight
    auto* panel = static_cast<DressPanel*>(TZ::PanelController::Instance().Find("DressPanel"));
    ASSERT_NE(panel, nullptr);
    Close();
    EXPECT_EQ(game->find(kPanel), nullptr);
    // The count covers the whole event centre, so it reaches zero only if the panel and everything
    // else on the screen have unsubscribed.
    for (auto e : {EventType::UpdateDressGroup, EventType::UpdateDressPanelUI, EventType::UpdateDressRoleScale,
                   EventType::OpenDressItemVideoPanel, EventType::ChangeDressItem, EventType::CheckRecommendDress,
                   EventType::UpdateDressHairColor})
        EXPECT_EQ(TZ::EventCenter::ListenerCount(e), 0u) << ToString(e);
    auto& dress = DressData::GetInstance();
    // The list itself must survive, only emptied, as it is shared beyond the panel's life.
    EXPECT_TRUE(dress.TargetDressList && dress.TargetDressList->empty());
    EXPECT_TRUE(dress.DressTypeDic.empty());
    EXPECT_TRUE(dress.ColorItemDic.empty());
    // Back to true although the taps on cells had marked the outfit unsaved.
    EXPECT_TRUE(dress.isSave);
    game->advance(30);  // past every delayed step of the screen
    EXPECT_LE(tween::TweenManager::Get().ActiveCount(), tweensBefore);
    EXPECT_FALSE(game->logs().Contains("OpenPlayerDiaLog"));
}

// Pixels: each mode draws the character above a grid of cells.
TEST_F(DressPanelTest, BothModesDrawTheCharacterAndTheGrid) {
    testing_support::HarnessOptions options;
    // Reading pixels and saving screenshots need a real renderer, so the game is booted here with
    // rendering requested.
    options.render = true;
    Boot(options);
    for (OpenDressType mode : {OpenDressType::Dress, OpenDressType::PK}) {
        SCOPED_TRACE(static_cast<int>(mode));
        OpenDress(mode);
        game->step();
        auto* renderer = game->game().renderer();
        ASSERT_NE(renderer, nullptr);
        auto pixel = [&](int x, int y) {
            std::vector<uint32_t> px;
            EXPECT_TRUE(renderer->ReadPixels(x, y, 1, 1, px));
            return px.empty() ? 0u : px.front();
        };
        // Share of pixels of a block (from the top left) that differ from
        // the background colour `ref`.
        auto inked = [&](int x, int y, int w, int h, uint32_t ref) {
            std::vector<uint32_t> px;
            EXPECT_TRUE(renderer->ReadPixels(x, y, w, h, px));
            // An empty read yields 0, which fails the caller's lower bound instead of dividing by
            // zero.
            if (px.empty()) return 0.f;
            int n = 0;
            for (uint32_t p : px) {
                int d = 0;
                // The largest difference among the three low bytes decides; the top byte is
                // ignored. Against a reference of 10, 10, 10 a pixel of 30, 60, 10 differs by 20,
                // 50 and 0, and 50 is over the limit of 40, so it counts.
                for (int s = 0; s < 24; s += 8) d = std::max(d, std::abs(int((p >> s) & 255) - int((ref >> s) & 255)));
                n += d > 40;
            }
            return n / float(px.size());
        };
        // The block has 140 x 300 = 42000 pixels, so more than 4200 must stand out from the
        // reference pixel near the left edge.
        EXPECT_GT(inked(200, 200, 140, 300, pixel(8, 400)), 0.1f) << "the character";
        EXPECT_GT(inked(20, 700, 500, 100, pixel(270, 940)), 0.1f) << "the cells of the grid";
        const auto file = std::filesystem::path(QUEN_BINARY_DIR) / "test-output" /
                          (mode == OpenDressType::PK ? "dress_panel_pk.png" : "dress_panel_normal.png");
        // The folder has to exist before the screenshot is written into it.
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(game->game().Screenshot(file));
        Close();
    }
}

// The publisher's content switch "shms", as the host's configuration gives
// it: wardrobe rows marked isIp show only when it is "1".
TEST_F(DressPanelTest, IpRowsOfTheWardrobeShowOnlyWithTheContentSwitchOn) {
    const std::string table = engine::AtomicFile::Read(app::Game::DefaultResourceRoots()[0] / "Table" / "deploy_dressup.txt").value();
    const std::string plain = R"({"ID":71000202,)";
    const size_t row = table.find(plain);
    ASSERT_NE(row, std::string::npos);
    // The search starts at the row's opening text, so it finds the first flag after that id and
    // not one of an earlier row.
    const size_t flag = table.find("\"isIp\":false", row);
    // Edits a copy in memory; the shipped table is only read.
    std::string marked = table;
    marked.replace(flag, std::string("\"isIp\":false").size(), "\"isIp\":true");
    for (const char* shms : {"0", "1"}) {
        SCOPED_TRACE(std::string("shms ") + shms);
        game.reset();
        ResetGameState();
        testing_support::TempDir overlay;
        // Written under the same relative path as the shipped table, so that the overlay root can
        // supply it in place of the original.
        ASSERT_TRUE(engine::AtomicFile::Write(overlay.path() / "Table" / "deploy_dressup.txt", marked));
        testing_support::HarnessOptions options;
        options.overlayRoots = {overlay.path()};
        // Here the switch comes in through the host's configuration at boot, whereas the earlier
        // grid test sets it directly on the SDK object. This also covers the way from
        // configuration to grid.
        options.host.config = {{"shms", shms}};
        OpenDress(OpenDressType::Dress, options);
        game->tap(Tab(2));
        game->advance(0.6);
        const int ip = CellOf(71000202), other = CellOf(71000201);
        ASSERT_GE(ip, 0);
        ASSERT_GE(other, 0);
        EXPECT_EQ(Cells().at(ip)->activeSelf(), std::string(shms) == "1");
        EXPECT_TRUE(Cells().at(other)->activeSelf()) << "rows not marked show either way";
    }
}

}  // namespace
}  // namespace dress_test

/*
 * Checks how a character's slots change as items are worn, taken off, recoloured or cleared, using
 * the tiny rig. The tests act mainly through WearOn and TakeOff, then read the attachment on a
 * slot, SaveData as the record of worn items, and slotUnload as the attachments a clash rule has
 * removed. Clash rules take effect on the next frame, so a test that depends on one calls
 * game->step() between wearing and checking.
 */
#include <string>
#include <vector>

#include "framework/launch/GameLanuch.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/Slot.h"
#include "tests/game/dress/SpineFixture.h"

namespace dress_test {
namespace {

const std::vector<std::string> kDressArms = {"dress_armR_down", "dress_armR_up", "dress_armL_up", "dress_armL_down"};
const std::vector<std::string> kLstsArms = {"lsts_armR_up", "lsts_armR_down", "lsts_armL_up", "lsts_armL_down"};

using SpineItemTest = SpineFixture;

TEST_F(SpineItemTest, BuildsTheBaseBodyInItsSetupPoseAndStartsStanding) {
    auto role = MakeCharacter();
    ASSERT_NE(role->_Skeleton(), nullptr);
    EXPECT_EQ(Shows(*role, "body"), "body");
    // The body has this slot but gives it no setup attachment, hence "" and not "<no slot>".
    EXPECT_EQ(Shows(*role, "bang"), "");
    auto entry = role->_SkeletonView->animationState()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animation->name, "stand");
    EXPECT_TRUE(entry->loop);
    EXPECT_NE(game->find("CanvasRoot/Canvas/SkeletonGraphic/Spawn"), nullptr) << "the effect anchor";
    EXPECT_EQ(role->BodyColorID(), "ffffff");
    EXPECT_EQ(role->FrontHairColorID(), "f3f6ff");
}

TEST_F(SpineItemTest, WearingAHairItemWearsItsBackHairAndTakingItOffRemovesBoth) {
    auto role = MakeCharacter();
    role->WearOn("1001");
    // Worn a second time so that the key list below also proves that a repeat adds no second
    // record.
    role->WearOn("1001");
    EXPECT_EQ(Shows(*role, "bang"), "bang_1001");
    EXPECT_EQ(Shows(*role, "bang_colour"), "bang_colour_1001");
    EXPECT_EQ(Shows(*role, "hairback"), "hairback_1001b");
    EXPECT_EQ(role->SaveData.keys(), (std::vector<std::string>{"1001", "1001b"})) << "one entry per item";

    role->TakeOff("1001");
    EXPECT_EQ(Shows(*role, "bang"), "");
    EXPECT_EQ(Shows(*role, "hairback"), "");
    EXPECT_TRUE(role->SaveData.empty());
}

TEST_F(SpineItemTest, ALaterWearOfTheSameSlotWinsAndOtherSlotsKeepTheirs) {
    auto role = MakeCharacter();
    role->WearOn("2001");
    role->WearOn("2002");
    EXPECT_EQ(Shows(*role, "dress_body"), "dress_body_2002");
    EXPECT_EQ(Shows(*role, "dress_armR_up"), "dress_armR_up_2002");
    // Item 2002 names only dress_body and dress_armR_up. Slots are overwritten one by one, not
    // outfit by outfit, so the left arm still comes from 2001.
    EXPECT_EQ(Shows(*role, "dress_armL_up"), "dress_armL_up_2001");
    // Emptying is by slot name: taking 2002 off empties what 2001 shows there too.
    role->TakeOff("2002");
    EXPECT_EQ(Shows(*role, "dress_armR_up"), "");
    EXPECT_EQ(Shows(*role, "dress_armL_up"), "dress_armL_up_2001");
}

TEST_F(SpineItemTest, SlotsTheBodyLacksAreSkippedAndAMissingSkinEntryEmptiesTheSlot) {
    auto role = MakeCharacter();
    // The hair goes on first so that "bang" has something to lose. Item 4001 then covers three
    // cases in one wear: a slot the body lacks, an attachment its skin lacks, and an ordinary
    // slot.
    role->WearOn("1001");
    role->WearOn("4001");
    EXPECT_EQ(Shows(*role, "wings"), "<no slot>");
    EXPECT_EQ(Shows(*role, "skirt_body"), "skirt");
    EXPECT_EQ(Shows(*role, "bang"), "") << "the item names an attachment its skin lacks";
}

TEST_F(SpineItemTest, AItemIsLoadedOnceForEveryCharacterAndAMissingOneIsRememberedAsMissing) {
    auto first = MakeCharacter();
    auto second = MakeCharacter();
    first->WearOn("2001");
    second->WearOn("2001");
    // Two characters wearing the item cost one request, because its parsed data is kept in the
    // manager's skeletonDict and not per character.
    EXPECT_EQ(loader->skeletonRequests["2001"], 1);
    EXPECT_EQ(Shows(*second, "dress_body"), "dress_body_2001");

    first->WearOn("9999");
    first->TakeOff("9999");
    second->WearOn("9999");
    EXPECT_EQ(loader->skeletonRequests["9999"], 1);
    // The key must be present with a null value: that is how an item known to be missing differs
    // from one never asked for, and why three calls for 9999 make one request.
    ASSERT_TRUE(SpineManager::GetInstance().skeletonDict.contains("9999"));
    EXPECT_EQ(SpineManager::GetInstance().skeletonDict["9999"], nullptr);
    EXPECT_FALSE(first->SaveData.contains("9999"));
    EXPECT_EQ(Shows(*first, "dress_body"), "dress_body_2001");
}

TEST_F(SpineItemTest, AMissingItemLogsOnlyInDebugRuns) {
    auto role = MakeCharacter();
    role->WearOn("9999");
    EXPECT_FALSE(game->logs().Contains("spine not find:9999"));
    // The first wear has already stored 9999 as missing, yet the second still logs. The message
    // therefore follows the flag at the time of the wear, not the load.
    TZ::GameLanuch::instance->isDebug = true;
    role->WearOn("9999");
    EXPECT_TRUE(game->logs().Contains(engine::LogLevel::Error, "spine not find:9999"));
}

TEST_F(SpineItemTest, AnItemThatDoesNotParseLogsItsFileOnceOutsideDebugRuns) {
    auto role = MakeCharacter();
    role->WearOn("2001");
    // Unlike 9999, this item is delivered by the loader and fails only when its text is parsed.
    // The second wear must add no further log line, and the dress already worn must stay.
    role->WearOn("9998");
    role->WearOn("9998");
    EXPECT_EQ(game->logs().Count("9998/orvik_SkeletonData"), 1);
    EXPECT_TRUE(game->logs().Contains(engine::LogLevel::Error, "9998/orvik_SkeletonData"));
    EXPECT_FALSE(role->SaveData.contains("9998"));
    EXPECT_EQ(Shows(*role, "dress_body"), "dress_body_2001");
}

TEST_F(SpineItemTest, ACoatEmptiesTheArmsOneFrameLaterAndTakingItOffPutsThemBack) {
    auto role = MakeCharacter();
    role->WearOn("3001");
    role->WearOn("2001");  // the same frame: the rule sees the dress too
    EXPECT_EQ(Shows(*role, "dress_armR_up"), "dress_armR_up_2001") << "not before the next frame";

    // Runs the pending "coat_body" rule, which empties the arm slots and keeps each removed dress
    // arm in slotUnload under its slot name.
    game->step();
    for (const auto& arm : kDressArms) {
        EXPECT_EQ(Shows(*role, arm), "") << arm;
        ASSERT_TRUE(role->slotUnload.contains(arm));
        EXPECT_EQ(role->slotUnload[arm]->name, arm + "_2001");
    }
    // No step follows: the remembered arms are put back within TakeOff itself, not a frame later.
    role->TakeOff("3001");
    EXPECT_EQ(Shows(*role, "coat_body"), "");
    for (const auto& arm : kDressArms) EXPECT_EQ(Shows(*role, arm), arm + "_2001") << arm;
}

TEST_F(SpineItemTest, OverALongSleeveTopTheCoatPutsBackTheSleeves) {
    auto role = MakeCharacter();
    // The top goes on before the coat here, the reverse of the previous test's order, and fills
    // the "lsts" arms, the other four slots the same rule lists.
    role->WearOn("5001");
    role->WearOn("3001");
    game->step();
    for (const auto& arm : kLstsArms) EXPECT_EQ(Shows(*role, arm), "") << arm;
    role->TakeOff("3001");
    for (const auto& arm : kLstsArms) EXPECT_EQ(Shows(*role, arm), arm + "_5001") << arm;
}

TEST_F(SpineItemTest, ARuleActsOnlyWhenItsEquippedSlotShowsSomething) {
    auto role = MakeCharacter();
    role->WearOn("1001");
    role->WearOn("4001");  // skirt: its rule needs a dress
    role->WearOn("1001");  // the skirt's skin emptied "bang"; wear the hair again
    game->step();
    EXPECT_EQ(Shows(*role, "bang"), "bang_1001") << "no dress: the rule does nothing";

    // The order matters. The skirt's own skin empties "bang" at once, so the hair goes on last; an
    // empty "bang" after the step can then only come from the rule.
    role->WearOn("2001");
    role->WearOn("4001");
    role->WearOn("1001");
    game->step();
    EXPECT_EQ(Shows(*role, "bang"), "") << "a dress is on: the rule empties bang";
}

TEST_F(SpineItemTest, ArmsOfAnEarlierDressNeverComeBackWithTheCoat) {
    auto role = MakeCharacter();
    role->WearOn("2001");
    role->WearOn("3001");
    // From here the four arm slots are empty and slotUnload holds the arms of 2001.
    game->step();

    // Another dress over the coat fills one arm; taking the first dress off
    // drops what was remembered for its slots.
    role->TakeOff("2001");
    role->WearOn("2002");
    EXPECT_FALSE(role->slotUnload.contains("dress_armR_up"));
    role->TakeOff("3001");
    EXPECT_EQ(Shows(*role, "dress_armR_up"), "dress_armR_up_2002");
    // Dress 2002 brings only dress_armR_up, so an attachment in another arm slot would have to
    // come from the memory of 2001, which TakeOff("2001") discarded.
    EXPECT_EQ(Shows(*role, "dress_armL_up"), "") << "not the arm of dress 2001";
    EXPECT_EQ(Shows(*role, "dress_armR_down"), "");
}

TEST_F(SpineItemTest, AWearThatFillsARememberedSlotDropsTheMemory) {
    auto role = MakeCharacter();
    role->WearOn("2001");
    role->WearOn("3001");
    game->step();
    role->WearOn("2002");  // over the coat, without taking 2001 off
    EXPECT_FALSE(role->slotUnload.contains("dress_armR_up"));
    // 2002 has no left arm, so this slot was not filled and its memory of 2001 stays for when the
    // coat comes off.
    EXPECT_TRUE(role->slotUnload.contains("dress_armL_up"));
}

TEST_F(SpineItemTest, TheClashStepLeavesAGoneCharacterAlone) {
    // The character object is dropped before the step: its slots stay as worn.
    engine::Ref<skeleton::SkeletonGraphic> view;
    {
        // The character goes out of scope with its clash step still pending, while view keeps the
        // graphic reachable so that its slots can be read afterwards.
        auto dropped = MakeCharacter();
        dropped->WearOn("2001");
        dropped->WearOn("3001");
        view = dropped->_SkeletonView;
    }
    game->step();
    ASSERT_TRUE(view);
    ASSERT_NE(view->skeleton()->FindSlot("dress_armR_up")->attachment(), nullptr);

    // The screen is destroyed before the step.
    auto role = MakeCharacter();
    role->WearOn("2001");
    role->WearOn("3001");
    // The screen closes in the same frame: its objects are gone at the frame's end.
    game->runtime().Destroy(role->_SkeletonView->node());
    // Carries out the destruction now, so that the steps below run the pending clash work against
    // a view that is already gone. The character object itself is still alive, unlike in the first
    // half.
    game->runtime().FlushDestroys();
    game->step(2);
    EXPECT_EQ(role->_Skeleton(), nullptr);
    EXPECT_TRUE(role->slotUnload.empty());
    role->WearOn("2001");  // nothing to dress, nothing breaks
    role->BodyColorID("ffe0d0");
    SpineManager::GetInstance().ClearSpineAnimation(*role);
}

TEST_F(SpineItemTest, ClearAllSlotKeepsTheBodySlotsAndEmptiesEverythingElse) {
    auto role = MakeCharacter();
    role->WearOn("1001");
    role->WearOn("2001");
    // Emptied by hand first. If ClearAllSlot reset the body slots to the setup pose instead of
    // skipping them, handL1 would come back.
    role->GetSlot("handL1")->SetAttachment(nullptr);
    role->ClearAllSlot();
    for (const char* slot : {"bang", "bang_colour", "hairback", "dress_body", "dress_armR_up"}) EXPECT_EQ(Shows(*role, slot), "") << slot;
    EXPECT_EQ(Shows(*role, "body"), "body");
    EXPECT_EQ(Shows(*role, "handR1"), "handR1");
    EXPECT_EQ(Shows(*role, "handL1"), "") << "a body slot is left as it is";
    // The three records are 1001, its back hair 1001b, and 2001.
    EXPECT_EQ(role->SaveData.size(), 3u) << "what is worn is still recorded";
}

TEST_F(SpineItemTest, ColoursTintTheirOwnSlotsAndSkipSlotsTheBodyLacks) {
    auto role = MakeCharacter();
    role->WearOn("1001");
    const engine::Color white = engine::Color::White();
    const engine::Color red = engine::Color::FromBytes(0xff, 0, 0);
    const engine::Color green = engine::Color::FromBytes(0, 0xff, 0);
    const engine::Color skin = engine::Color::FromBytes(0xff, 0xe0, 0xd0);
    auto colour = [&](const char* slot) { return role->GetSlot(slot)->color; };

    // This colour tints both "bang" and "hairback", while BackHairColorID tints "bang_colour"; the
    // checks below follow that split.
    role->FrontHairColorID("ff0000");
    EXPECT_EQ(colour("bang"), red);
    EXPECT_EQ(colour("hairback"), red);
    EXPECT_EQ(colour("bang_colour"), white);

    role->BackHairColorID("00ff00");  // "hairback_colour" is not on this body
    EXPECT_EQ(colour("bang_colour"), green);
    EXPECT_EQ(colour("bang"), red);
    EXPECT_EQ(role->BackHairColorID(), "00ff00");

    role->BodyColorID("ffe0d0");
    for (const char* slot : {"body", "handR1", "handL1"}) EXPECT_EQ(colour(slot), skin) << slot;
    EXPECT_EQ(colour("dress_body"), white);
    // One entry for "body" plus two each for handR1 and handL1 makes 1 + 2 + 2 = 5; the other hand
    // slots do not exist on this rig. Code that walks the list must cope with the duplicates.
    EXPECT_EQ(role->BodySlots().size(), 5u) << "body and hand slots, the two hands added twice";
    EXPECT_EQ(role->outColor, skin);

    // A rejected value must leave the slot tint and the stored ID in step, both still at ff0000,
    // and must show up in the log.
    role->FrontHairColorID("nothex");
    EXPECT_EQ(colour("bang"), red) << "an unreadable colour keeps the current one";
    EXPECT_EQ(role->FrontHairColorID(), "ff0000");
    EXPECT_TRUE(game->logs().Contains("nothex"));
}

}  // namespace
}  // namespace dress_test

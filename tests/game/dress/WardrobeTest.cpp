// The wardrobe in a started game with the shipped tables: display lists,
// random outfits, saved unlocks, packing, and dressing the character.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/save/LocalDataManager.h"
#include "game/dress/DressBodyData.h"
#include "game/dress/DressData.h"
#include "game/dress/WorksData.h"
#include "game/dress/spine/SpineItem.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/savefile/SaveFile.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/Slot.h"
#include "tests/game/dress/GameFixture.h"

namespace dress_test {
namespace {

using B = BigEquipType;

// Runs each test on the shipped tables while keeping the singletons from carrying an outfit or a
// character over to the next test. A test calls Boot first, and those that check the character
// then call MakeRole before changing the outfit through body().
class Wardrobe : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DressBodyData::SetInstance(nullptr);
        WorksData::SetInstance(nullptr);
    }
    void TearDown() override {
        // Dropped before the base class tears down, because the character was built under that
        // game's canvas.
        SpineManager::GetInstance().DressRole.reset();
        GameFixture::TearDown();
        DressBodyData::SetInstance(nullptr);
        WorksData::SetInstance(nullptr);
    }
    static DressData& dress() { return DressData::GetInstance(); }
    static DressBodyData& body() { return DressBodyData::GetInstance(); }
    // The dressing screen's character, on the screen canvas.
    SpineItem& MakeRole() {
        auto role = SpineItem::Create("10001", game->find("CanvasRoot/Canvas"), false, false);
        // The manager shares ownership, so the returned reference stays valid until DressRole is
        // replaced or TearDown resets it.
        SpineManager::GetInstance().DressRole = role;
        return *role;
    }
    static std::vector<int> Ids(const std::vector<DressUpJsonObject>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows) ids.push_back(row.ID);
        return ids;
    }
    static bool Shows(SpineItem& role, const char* slot) {
        // False covers both a missing slot and an empty one; SpineFixture::Shows tells the two
        // apart.
        auto* s = role.GetSlot(slot);
        return s && s->attachment();
    }
};

TEST_F(Wardrobe, ContestListPutsTakeOffRowThenThemeBonusThenTheRest) {
    Boot();
    // Supplies a fixed bonus list so that one known item has to move: 71000902 jumps ahead of
    // 71000901 but stays behind the take-off row 71000900.
    dress().ThemeBonusDressUp = [] { return std::vector<int>{71000902}; };
    dress().DressFuncType = OpenDressType::PK;
    dress().SaveDressItemForDic();
    EXPECT_EQ(Ids(dress().DressItemDataDic[B::Headacc]),
              (std::vector<int>{71000900, 71000902, 71000901, 71000903, 71000904, 71000905}));
    // The lists built for the contest must not carry over into the check of the plain order.
    dress().DressItemDataDic.clear();
    dress().DressFuncType = OpenDressType::Dress;
    dress().SaveDressItemForDic();
    EXPECT_EQ(Ids(dress().DressItemDataDic[B::Headacc]),
              (std::vector<int>{71000900, 71000901, 71000902, 71000903, 71000904, 71000905}));
    EXPECT_TRUE(dress().BonusDressForScene().empty());  // no bonus outside a contest
}

TEST_F(Wardrobe, RandomOutfitDrawsFromUnlockedOrFreeActiveItems) {
    Boot();
    // Hair: 71000204 is locked, the others free.
    EXPECT_EQ(body().RandomCandidates(2), (std::vector<int>{71000201, 71000202, 71000203}));
    dress().SaveUnlockDressItem(71000204);
    EXPECT_EQ(body().RandomCandidates(2), (std::vector<int>{71000201, 71000202, 71000203, 71000204}));
    // Take-off rows and suits are never drawn unless unlocked.
    EXPECT_EQ(body().RandomCandidates(9), (std::vector<int>{71000901, 71000902, 71000903}));
    // Changes the live table row: 71000201 is free but leaves the candidates once inactive, while
    // 71000204 stays in because it was unlocked above.
    dress().DressUpTableDic.Find(71000201)->isActive = false;
    EXPECT_EQ(body().RandomCandidates(2), (std::vector<int>{71000202, 71000203, 71000204}));
    // The same seed draws the same outfit.
    auto drawn = [] {
        // The categories are drawn in a fixed order, since each draw moves the shared generator on
        // and another order could give other ids for the same seed.
        std::vector<int> ids;
        for (int big : {2, 3, 4, 5, 6, 8, 17}) ids.push_back(DressBodyData::GetInstance().RandomDressForBigID(big));
        return ids;
    };
    engine::Random::Get().Seed(11);
    const auto first = drawn();
    engine::Random::Get().Seed(11);
    EXPECT_EQ(drawn(), first);
    // Zero is the answer for a category with nothing to draw, as category 1 shows below, so each
    // category in the list must have yielded an item.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_NE(first[i], 0);
    EXPECT_EQ(body().RandomDressForBigID(1), 0);  // no skin items
}

TEST_F(Wardrobe, OtherRandomPicksFollowTheirFilters) {
    Boot();
    std::set<int> paid, shop;
    std::set<std::string> colours;
    // Sixty rounds give each colour a chance to turn up; the size check below holds only if every
    // row of ColorTableDic was drawn at least once.
    for (int i = 0; i < 60; ++i) {
        // With true only the locked hair 71000204 can come back; with false, only rows whose
        // unlockType is 0. A category without a match gives null, which is checked after the loop
        // and not dereferenced.
        paid.insert(body().RandomDressForBigID(2, true)->ID);
        EXPECT_EQ(body().RandomDressForBigID(2, false)->unlockType, 0);
        colours.insert(body().RandomColorForTable());
        // The argument is an id to leave out of the draw, not one to prefer; the last check of
        // this test confirms that it never came up.
        shop.insert(body().RandomDressForDailyShop(71000204));
    }
    EXPECT_EQ(paid, (std::set<int>{71000204}));
    EXPECT_EQ(body().RandomDressForBigID(1, true), nullptr);
    EXPECT_EQ(colours.size(), dress().ColorTableDic.size());
    for (int id : shop) {
        const auto* row = dress().GetDressForID(id);
        EXPECT_EQ(row->unlockType, 1);
        EXPECT_EQ(row->dressModel, DressModel::Normal);
    }
    EXPECT_FALSE(shop.contains(71000204));
}

TEST_F(Wardrobe, UnlockMapIsSavedOnceAndSurvivesARestart) {
    Boot();
    ASSERT_TRUE(dress().AllUnlockItem);
    // The map starts with an entry for each of the 17 categories, before a single item is
    // unlocked.
    EXPECT_EQ(dress().AllUnlockItem->size(), 17u);
    // Nothing is saved until the first unlock: the key is absent, not merely
    // unreadable as some other type.
    TZ::LocalDataManager::Instance().SyncGlobleData();
    // Opens the file separately, so the check sees what was written to disk and not what the data
    // manager holds in memory.
    EXPECT_FALSE(savefile::SaveFile(game->dataDir() / "GlobleData/GlobleData.es3").HasKey("Orvik_UnLockDressData"));
    dress().SaveUnlockDressItem(71001203);
    // Unlocking the same id again must leave a single entry in the category's list.
    dress().SaveUnlockDressItem(71001203);
    EXPECT_EQ(dress().AllUnlockItem->at(B::Glasses), (std::vector<int>{71001203}));
    Restart();
    EXPECT_TRUE(dress().GetDressForUnlock(71001203));
    EXPECT_EQ(dress().AllUnlockItem->at(B::Glasses), (std::vector<int>{71001203}));
    EXPECT_FALSE(dress().GetDressForUnlock(71001204));
}

TEST_F(Wardrobe, PackedCharacterRoundTripsThroughItsRecord) {
    Boot();
    auto& role = MakeRole();
    body().InitDefauleBodyData();
    role.BodyColorID("F6D2B8");
    ZafirelData packed = dress().GetDressZafirelData();
    // The character table is looked up with WorksID() + 1, so the two numberings are one apart.
    EXPECT_EQ(packed.RoleName, dress().GetCharacterForID(WorksData::GetInstance().WorksID() + 1)->modelName);
    EXPECT_EQ(packed.BodyColor, "F6D2B8");
    ASSERT_TRUE(packed.DressBodyDataDic);
    EXPECT_EQ(*packed.DressBodyDataDic, *body().DressBodyDataDic);
    EXPECT_EQ(packed.DressBodyDataDic->size(), 17u);  // empty categories kept

    // Goes through both conversions, record to JSON and JSON to record, so a checked field lost in
    // either one fails below.
    const ZafirelData back = nlohmann::json(packed).get<ZafirelData>();
    EXPECT_EQ(back.DressBodyDataDic, packed.DressBodyDataDic);
    EXPECT_EQ(back.FrontHairColor, role.FrontHairColorID());
    EXPECT_EQ(back.RoleName, packed.RoleName);
    // Changing the outfit later leaves the packed copy alone.
    body().InitDressBodyData();
    // The maps were equal above and differ once the live one is reset, which proves that the
    // packed record holds its own copy.
    EXPECT_NE(*packed.DressBodyDataDic, *body().DressBodyDataDic);
}

TEST_F(Wardrobe, SavedCharacterWithoutMouthWearsTheDefaultMouthOnlyOnTheCharacter) {
    Boot();
    auto& role = MakeRole();
    ZafirelData saved;
    saved.RoleName = "Kim";
    saved.FrontHairColor = "2E2A33";
    // The outer key is the category and the inner map goes from a slot number to an item id. Mouth
    // is left out on purpose.
    saved.DressBodyDataDic = DressBodyMap{{B::Hair, {{1, 71000202}}}, {B::Dress, {{1, 71000401}}}};
    body().InitDefauleBodyData(saved);
    // The call changes its argument: saved had no Mouth entry before, and now has an empty one.
    EXPECT_TRUE(saved.DressBodyDataDic->contains(B::Mouth));
    EXPECT_TRUE(saved.DressBodyDataDic->at(B::Mouth).empty());
    EXPECT_TRUE(body().DressBodyDataDic->at(B::Mouth).empty());
    // The default mouth is in the worn record although both maps above keep Mouth empty, so the
    // model and the character differ here by design.
    EXPECT_TRUE(role.SaveData.contains("71001701"));
    EXPECT_TRUE(role.SaveData.contains("71000202b"));
    EXPECT_TRUE(Shows(role, "mouth"));
    EXPECT_EQ(dress().DressRoleName, "Kim");
    EXPECT_EQ(role.FrontHairColorID(), "2E2A33");
}

TEST_F(Wardrobe, CleanResetLeavesOnlyTheBody) {
    Boot();
    auto& role = MakeRole();
    body().InitDefauleBodyData();
    // With the flag set first, the reset empties each category of the model, the worn record and
    // the item slots, and leaves the skin colour at FFFFFF.
    body().IsCleanAll = true;
    body().ResetDressRoleData();
    for (const auto& [big, slots] : *body().DressBodyDataDic) EXPECT_TRUE(slots.empty());
    EXPECT_TRUE(role.SaveData.empty());
    EXPECT_FALSE(Shows(role, "bang"));
    EXPECT_TRUE(Shows(role, "body"));
    EXPECT_EQ(role.BodyColorID(), "FFFFFF");
}

// The face is a wardrobe item, not skin: the skin colour leaves it alone and
// clearing the character takes it off with the other items.
TEST_F(Wardrobe, TheFaceIsNotASkinSlot) {
    Boot();
    auto& role = MakeRole();
    body().InitDefauleBodyData();
    ASSERT_TRUE(Shows(role, "face"));
    role.BodyColorID("C68A64");
    // Full channels mean the face is still untinted. Had the skin colour C68A64 reached it, blue
    // would be 0x64 / 255, about 0.39.
    const engine::Color face = role.GetSlot("face")->color;
    EXPECT_EQ(face.r, 1.f);
    EXPECT_EQ(face.g, 1.f);
    EXPECT_EQ(face.b, 1.f);
    EXPECT_NE(role.GetSlot("head")->color.b, 1.f) << "the head is skin";
    role.ClearAllSlot();
    EXPECT_FALSE(Shows(role, "face"));
    EXPECT_TRUE(Shows(role, "head"));
}

TEST_F(Wardrobe, RandomOutfitForgetsThePreviousPiecesAndFallbackIsWornToo) {
    Boot();
    auto& role = MakeRole();
    body().InitDefauleBodyData();
    // Copied before the random outfit replaces the record, so that the pieces it dropped can be
    // found below.
    const auto before = role.SaveData.keys();
    body().RandomDressForOrvik();
    EXPECT_TRUE(body().ChooseDressPreview());
    // The worn record holds exactly the model's items: what is shown is what is saved.
    std::set<std::string> model;
    // Ids are turned into text so that they can be compared with the keys of SaveData.
    for (const auto& [big, slots] : *body().DressBodyDataDic)
        for (const auto& [slot, id] : slots) model.insert(std::to_string(id));
    std::set<std::string> worn;
    // A key ending in b is the back part of a hair item. It is worn along with that item and has
    // no entry of its own in the model, so counting it would make the sets differ.
    for (const auto& key : role.SaveData.keys())
        if (key.back() != 'b') worn.insert(key);
    EXPECT_EQ(worn, model);

    // A previous piece whose category the random outfit left empty stays off,
    // also after the animation reset that wears the record again.
    std::string dropped;
    for (const auto& key : before) {
        // atoi stops at the first non-digit, so "71000202b" would find the row of 71000202; the
        // check on the last character keeps such keys out of the choice.
        const auto* row = dress().GetDressForID(std::atoi(key.c_str()));
        if (row && key.back() != 'b' && body().DressBodyDataDic->at(row->BigEquipTypeID).empty()) dropped = key;
    }
    ASSERT_FALSE(dropped.empty()) << "the default outfit has a category no random kind fills";
    std::vector<std::string> droppedSlots;
    // Only slots with a setup attachment count, since the item shows nothing in the others and
    // checking them would prove nothing.
    for (const auto& slotData : SpineManager::GetInstance().GetItemData(dropped)->slots)
        if (!slotData.attachmentName.empty()) droppedSlots.push_back(slotData.name);
    ASSERT_FALSE(droppedSlots.empty());
    SpineManager::GetInstance().ClearSpineAnimation(role);
    for (const auto& slot : droppedSlots) EXPECT_FALSE(Shows(role, slot.c_str())) << slot;

    // A bare body: the fallback shirt and bottom reach the character as well.
    body().InitDressBodyData();
    role.ClearAllSlot();
    // ClearAllSlot empties slots but keeps the worn record, so the two Shows checks below are what
    // prove that the fallback pieces were really put on.
    body().CheckDressBodyData();
    EXPECT_TRUE(role.SaveData.contains("71000553"));
    EXPECT_TRUE(role.SaveData.contains("71001135"));
    EXPECT_TRUE(Shows(role, "lsts_body"));
    EXPECT_TRUE(Shows(role, "pants_body"));
}

TEST_F(Wardrobe, RecommendationDrawsEveryRowAndPhotoLocksParseOnce) {
    Boot();
    std::set<int> drawn;
    // The ids are collected in a set that must equal the whole dialogue table, so a row that can
    // never be drawn makes the comparison fail.
    for (int i = 0; i < 60; ++i) drawn.insert(dress().GetRecommendDressId()->ID);
    std::set<int> rows;
    for (const auto& [id, row] : dress().DressDialogueDic) rows.insert(id);
    EXPECT_EQ(drawn, rows);
    const auto& locks = dress().BgLockID();
    // Changes the source text after the first parse. The same address and the unchanged values 4
    // and 5 show that the second call returns the stored list and does not read "9".
    dress().GlobalTableDic.Find("photo_unlock")->param1 = "9";
    EXPECT_EQ(&dress().BgLockID(), &locks);
    EXPECT_EQ(locks, (std::vector<int>{4, 5}));
}

}  // namespace
}  // namespace dress_test

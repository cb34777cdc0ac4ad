// The worn-outfit rules over small in-memory tables: displacement, default
// clothing, fallback clothing and the competing check.
#include <gtest/gtest.h>

#include "game/dress/DressBodyData.h"
#include "game/dress/DressData.h"
#include "game/dress/WorksData.h"
#include "game/dress/spine/SpineManager.h"

namespace {

using B = BigEquipType;

// The slot defaults to 1, so two rows of one category compete for the same place unless the caller
// gives another slot, as jewel 71001302 does with slot 2.
DressUpJsonObject Row(int id, B big, int slot = 1, DressModel model = DressModel::Normal, int unlockType = 0) {
    DressUpJsonObject row;
    row.ID = id;
    row.BigEquipTypeID = big;
    row.SmallEquipType = slot;
    row.dressModel = model;
    row.unlockType = unlockType;
    row.isActive = true;
    return row;
}

class DressRules : public ::testing::Test {
protected:
    // The old instances go first, so the rows added below land in a new DressData and nothing worn
    // in an earlier test is carried over.
    void SetUp() override {
        DressData::SetInstance(nullptr);
        DressBodyData::SetInstance(nullptr);
        SpineManager::SetInstance(nullptr);
        auto& dress = DressData::GetInstance();
        for (const auto& row : {Row(71000201, B::Hair), Row(71000301, B::Face), Row(71000401, B::Dress),
                                Row(71000551, B::shirt), Row(71000553, B::shirt), Row(71000601, B::skirt),
                                Row(71001135, B::Pants), Row(71001701, B::Mouth), Row(71001301, B::Jewels, 1),
                                Row(71001302, B::Jewels, 2), Row(71001303, B::Jewels, 1), Row(71001001, B::Coat)})
            dress.DressUpTableDic.Add(row.ID, row);
        for (int big = 1; big <= 17; ++big) {
            FilePathJsonObject category;
            category.ID = big;
            category.typeID = static_cast<B>(big);
            dress.FilePathTableDic.Add(big, category);
        }
        // A conflict list holds category numbers separated by "#". Wearing from category 5 also
        // displaces category 6; category 10 names 4 twice on purpose, to show that repeats are not
        // merged. Find can be dereferenced because the loop above has just added categories 1 to
        // 17.
        dress.FilePathTableDic.Find(5)->isConflict = "6";
        dress.FilePathTableDic.Find(10)->isConflict = "4#4";
        // The outfit model is set up last, when both tables hold their rows.
        body().InitDressBodyData();
    }
    // Drops the instances that hold the small test tables, so that a later test in the same
    // process cannot read them.
    void TearDown() override {
        DressData::SetInstance(nullptr);
        DressBodyData::SetInstance(nullptr);
    }
    static DressBodyData& body() { return DressBodyData::GetInstance(); }
    // Wears the ids from left to right. The order matters when two share a slot, since the later
    // one replaces the earlier.
    static void Wear(std::initializer_list<int> ids) {
        for (int id : ids) body().WearDressBodyData(id);
    }
};

// GetDressBodyItem lists what an item of the given category and slot would displace. Without a
// conflict list that is the item in the same slot; with one it is the category's own item followed
// by those of the listed categories. The vectors are compared in that order, so 71000551 must come
// before 71000601.
TEST_F(DressRules, DisplacedItemsBySlotOrByConflictList) {
    struct Case {
        const char* what;
        std::vector<int> worn;
        int big, slot;
        std::vector<int> displaced;
    } cases[] = {
        {"same slot, no conflict list", {71001301}, 13, 1, {71001301}},
        {"other slot, no conflict list", {71001301}, 13, 2, {}},
        {"conflict list clears the category and the listed one", {71000551, 71000601}, 5, 1, {71000551, 71000601}},
        {"conflict list with nothing worn", {}, 5, 1, {}},
        {"a category named twice counts twice", {71000401}, 10, 1, {71000401, 71000401}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case on an empty outfit; otherwise the case with nothing worn would still
        // find the shirt and skirt of the case before it.
        body().InitDressBodyData();
        for (int id : c.worn) body().WearDressBodyData(id);
        EXPECT_EQ(body().GetDressBodyItem(c.big, c.slot), c.displaced);
    }
}

TEST_F(DressRules, WearingKeepsOneItemPerSlot) {
    // 71001303 shares slot 1 with 71001301 and replaces it, while 71001302 sits in slot 2 and
    // stays beside it.
    Wear({71001301, 71001303, 71001302});
    EXPECT_EQ(body().DressBodyDataDic->at(B::Jewels), (std::map<int, int>{{1, 71001303}, {2, 71001302}}));
    // 71001301 is no longer worn at this point. The removal goes by the slot in its table row, so
    // it is 71001303 that leaves.
    body().DelDressBodyData(71001301);  // empties slot 1, whatever sits there
    EXPECT_EQ(body().DressBodyDataDic->at(B::Jewels), (std::map<int, int>{{2, 71001302}}));
    // With the outfit map gone, wearing an item leaves nothing to find, and the slot query answers
    // with an empty list instead of failing.
    body().DressBodyDataDic.reset();
    body().WearDressBodyData(71000201);
    EXPECT_TRUE(body().GetDressBodyItem(2, 1).empty());
}

// The answer depends on the open tab and on a dress being worn. With a dress on, the shirt tab
// gives 6, the skirt, and the skirt and pants tabs give 5, the shirt, so each names the other half
// of a two-piece outfit. The coat tab gives the dress category itself, 4. Zero means that no
// default clothing is called for.
TEST_F(DressRules, DefaultClothingCategoryByOpenTab) {
    struct Case {
        B open;
        bool dressWorn;
        int expected;
    } cases[] = {
        {B::shirt, true, 6}, {B::skirt, true, 5}, {B::Coat, true, 4}, {B::Pants, true, 5},
        {B::Hair, true, 0},  {B::shirt, false, 0}, {B::Coat, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.open));
        body().InitDressBodyData();
        if (c.dressWorn) Wear({71000401});
        // The open tab is not a parameter: the outfit model reads it from DressData, so it has to
        // be set before the call.
        DressData::GetInstance().currentOpenGroup = c.open;
        EXPECT_EQ(body().GetDefaultClothBigID(), c.expected);
    }
}

// CheckDressBodyData fills in whichever half of the body is bare: shirt 71000553 for the top and
// pants 71001135 for the bottom. A dress covers both halves, so nothing is added to it.
TEST_F(DressRules, FallbackClothingOnABareBody) {
    struct Case {
        const char* what;
        std::vector<int> worn;
        std::vector<int> added;
    } cases[] = {
        {"empty outfit", {}, {71000553, 71001135}},
        {"a dress", {71000401}, {}},
        {"a skirt, no shirt", {71000601}, {71000553}},
        {"a shirt, no bottom", {71000551}, {71001135}},
        {"shirt and skirt", {71000551, 71000601}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        body().InitDressBodyData();
        for (int id : c.worn) body().WearDressBodyData(id);
        // This must be a copy, because the check changes the map in place and a reference would
        // show no difference afterwards.
        const DressBodyMap before = *body().DressBodyDataDic;
        body().CheckDressBodyData();
        std::vector<int> added;
        // An item counts as added when its slot was empty before the check. The at() call throws
        // for an unknown category, so each category in the map must already have been there before
        // the check, even if it was empty.
        for (const auto& [big, slots] : *body().DressBodyDataDic)
            for (const auto& [slot, id] : slots)
                if (!before.at(big).contains(slot)) added.push_back(id);
        // Sorting makes the result independent of the order of categories in the map; the expected
        // lists are written in ascending order.
        std::sort(added.begin(), added.end());
        EXPECT_EQ(added, c.added);
    }
}

// The check passes with hair, face and mouth on the head and a covered body, meaning a dress, or a
// shirt together with a skirt or pants. A full head does not make up for half a body, nor a dress
// for a missing mouth.
TEST_F(DressRules, CompetingNeedsHeadAndAFullBody) {
    struct Case {
        const char* what;
        std::vector<int> worn;
        bool ok;
    } cases[] = {
        {"empty", {}, false},
        {"head and a shirt only", {71000201, 71000301, 71001701, 71000551}, false},
        {"head, shirt and skirt", {71000201, 71000301, 71001701, 71000551, 71000601}, true},
        {"head, shirt and pants", {71000201, 71000301, 71001701, 71000551, 71001135}, true},
        {"head and a dress", {71000201, 71000301, 71001701, 71000401}, true},
        {"no mouth", {71000201, 71000301, 71000401}, false},
        {"a skirt without shirt", {71000201, 71000301, 71001701, 71000601}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        body().InitDressBodyData();
        for (int id : c.worn) body().WearDressBodyData(id);
        EXPECT_EQ(body().ChooseDressPreview(), c.ok);
    }
}

TEST_F(DressRules, NewMarksAndContestUnlocksAreKeptOnceEach) {
    auto& dress = DressData::GetInstance();
    dress.SaveDressNewID(71001301);
    dress.SaveDressNewID(71001302);
    dress.SaveDressNewID(71001301);
    EXPECT_EQ(dress.DressNewList, (std::vector<int>{71001301, 71001302}));
    // Both marked items are jewels, so the category is listed once for the two of them.
    EXPECT_EQ(dress.DressTypeNewList, (std::vector<B>{B::Jewels}));
    // Id 2 is passed twice and stored once, and 9 is not stored, so the list ends with eight
    // entries.
    for (int id : {1, 2, 2, 3, 4, 5, 6, 7, 8, 9}) dress.SavePKNewID(id);
    EXPECT_EQ(dress.PKNewList, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(DressRules, EmptyDialogueTableGivesNoRecommendation) {
    // SetUp adds no dialogue rows, so there is nothing to choose from: the answer is null and
    // RecommendData stays unset.
    EXPECT_EQ(DressData::GetInstance().GetRecommendDressId(), nullptr);
    EXPECT_FALSE(DressData::GetInstance().RecommendData.has_value());
}

TEST_F(DressRules, SelectionRefreshWithoutCellsOrTabsDoesNothing) {
    auto& dress = DressData::GetInstance();
    dress.UpdateDressItemSelect();
    dress.UpdateDressItemSelect(71000201);
    dress.UpdateTypeItemSelect();
    dress.UpdateColorItemSelect();
    dress.CleanDressData();
    // Cleaning leaves a list that exists but is empty, which is a different state from having no
    // list at all.
    EXPECT_TRUE(dress.TargetDressList.has_value());
    EXPECT_TRUE(dress.TargetDressList->empty());
}

}  // namespace

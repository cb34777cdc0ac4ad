// The shipped wardrobe tables against each other and against the packed
// pieces: every id a table names exists, every item has its piece.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "framework/tables/TableManager.h"
#include "game/dress/DressData.h"
#include "game/dress/IdList.h"
#include "game/dress/tables/ScoreJsonObject.h"
#include "game/dress/tables/ThemeJsonObject.h"
#include "tests/game/dress/GameFixture.h"

namespace dress_test {
namespace {

namespace fs = std::filesystem;
using WardrobeContent = GameFixture;

std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Walks the dress table once, checking each row's files and counting rows per category. It then
// checks the counts and follows the id lists of the other tables back to the dress table.
TEST_F(WardrobeContent, EveryItemHasItsPieceAndEveryNamedIdExists) {
    Boot();
    auto& dress = DressData::GetInstance();
    const fs::path generated = fs::path(QUEN_BINARY_DIR) / "content";
    std::map<BigEquipType, int> items, deletes;
    for (const auto& [id, row] : dress.DressUpTableDic) {
        SCOPED_TRACE(id);
        const int big = static_cast<int>(row.BigEquipTypeID);
        // These two are fatal because the category is used below for a path lookup whose result is
        // dereferenced.
        ASSERT_GE(big, 2);
        ASSERT_LE(big, 17);
        // For id 71001203, dividing by 100 gives 710012, and the remainder by 100 is category 12.
        EXPECT_EQ(id / 100 % 100, big) << "ids are 71000000 + category * 100 + n";
        // Delete rows are counted apart and skip the file checks.
        if (row.dressModel == DressModel::Delete) {
            ++deletes[row.BigEquipTypeID];
            continue;
        }
        ++items[row.BigEquipTypeID];
        const std::string group = dress.GetFilePathType(big)->path;
        EXPECT_TRUE(fs::exists(generated / "StreamingAssets/thumb" / (std::to_string(id) + ".bytes")));
        EXPECT_TRUE(fs::exists(generated / "bundles/thumb" / group / (std::to_string(id) + ".png")));
        // Hair needs a second file for its back part: 71000202 also requires 71000202b.bytes.
        if (row.BigEquipTypeID == BigEquipType::Hair) {
            EXPECT_TRUE(fs::exists(generated / "StreamingAssets/thumb" / (std::to_string(id) + "b.bytes")));
        }
        // This file carries the group name in lower case, while the picture folder above uses it
        // as stored.
        EXPECT_TRUE(fs::exists(generated / "StreamingAssets/thumb" / (Lower(group) + ".bytes")));
    }
    for (int big = 2; big <= 17; ++big) {
        SCOPED_TRACE(big);
        const auto category = static_cast<BigEquipType>(big);
        // Indexing adds a zero for a category without rows, so a wholly missing category fails
        // here as 0 < 3.
        EXPECT_GE(items[category], 3);
        EXPECT_LE(items[category], 6);
        EXPECT_LE(deletes[category], 1);
    }
    // Starts at 1, not 2: category 1 has no items but still needs its path row.
    for (int big = 1; big <= 17; ++big) EXPECT_TRUE(dress.FilePathTableDic.contains(big)) << big;

    auto expectItems = [&](const std::string& what, const std::string& ids) {
        // A list that parses to nothing passes here, so a caller that needs entries has to check
        // for them itself, as the theme bonus does below.
        for (int id : IdList::ParseInts(ids)) EXPECT_TRUE(dress.DressUpTableDic.contains(id)) << what << ": " << id;
    };
    for (const auto& [id, row] : dress.FilePathTableDic) expectItems("default clothing", row.defaultClothing);
    for (const auto& [id, row] : dress.CharacterTableDic) expectItems("character", row.initialDressup);
    for (const auto& [id, row] : dress.DressDialogueDic) expectItems("recommendation", row.Requirement);
    for (const char* key : {"initial_character", "PK_initial_character", "praise_and_reward", "special_gift"})
        expectItems(key, dress.GlobalParam(key));
    // WardrobeTest expects the first two as the fallback shirt and bottom, and the last as the
    // default mouth.
    for (int id : {71000553, 71001135, 71001701}) EXPECT_TRUE(dress.DressUpTableDic.contains(id));
    EXPECT_EQ(dress.CharacterTableDic.size(), 3u);

    TZ::TableMap<int, ThemeJsonObject> themes;
    TZ::TableManager::Instance().LoadTable("Table/theme", themes);
    for (int scene : IdList::ParseInts(dress.GlobalParam("secen_sequence"))) {
        // Fatal, because the row found for this scene is dereferenced in the lines that follow.
        ASSERT_TRUE(themes.contains(scene)) << scene;
        EXPECT_FALSE(IdList::ParseInts(themes.Find(scene)->bonusDressUp).empty());
        expectItems("theme bonus", themes.Find(scene)->bonusDressUp);
        expectItems("theme example", themes.Find(scene)->showBonus);
    }
    for (const char* table : {"Table/score", "Table/score_new"}) {
        // A fresh map for each table, so that rows of one cannot hide a gap in the other.
        TZ::TableMap<int, ScoreJsonObject> scores;
        TZ::TableManager::Instance().LoadTable(table, scores);
        for (int big = 1; big <= 17; ++big) EXPECT_TRUE(scores.contains(big)) << table << " " << big;
    }
}

}  // namespace
}  // namespace dress_test

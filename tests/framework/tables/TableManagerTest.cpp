/*
 * Checks how table text files become typed rows and how rows are looked up afterwards. Most tests
 * write a small file into a temporary resource folder, load it through the table manager, then
 * compare the rows, their order and the captured log entries. The log matters as much as the rows,
 * since bad input is reported there and loading carries on. The last test reads the real tables in
 * the source tree instead, so it fails when content and code drift apart.
 */
#include "framework/tables/TableManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/tables/GlobalJsonObject.h"
#include "framework/tables/JsonBase.h"
#include "framework/tables/ResumePayJsonObject.h"
#include "framework/tables/TableTools.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "tests/support/GameHarness.h"

namespace tabletest {

// The numbers are explicit because table files store the number, not the name: "kind":2 loads as
// Shoe.
enum class Kind { None = 0, Hat = 1, Shoe = 2 };

// A sample row with one field for each sort of value under test. The initialisers matter: they are
// what a row keeps when its line lacks the key.
struct ItemJsonObject : TZ::JsonBase {
    int price = 0;
    float weight = 0;
    bool isNew = false;
    Kind kind = Kind::None;
    std::vector<std::string> tags;
};
// Fields are matched to JSON keys by these names. ID and stringID are inherited and load without
// being listed.
TZ_TABLE_ROW(ItemJsonObject, price, weight, isNew, kind, tags)

}  // namespace tabletest

namespace {

using tabletest::ItemJsonObject;

// A runtime whose only resource root is a temporary folder of table files.
class TableFixture : public ::testing::Test {
protected:
    TableFixture() {
        engine::RuntimeOptions options;
        options.resourceRoots = {dir.path()};
        runtime = std::make_unique<engine::Runtime>(options);
    }

    void WriteTable(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir.path() / "Table");
        // Binary mode keeps the line endings exactly as given, so the CRLF case reaches the loader
        // unchanged on every platform.
        std::ofstream(dir.path() / "Table" / (name + ".txt"), std::ios::binary) << text;
        // Tests rewrite the same table name, so without this a later load could be served the
        // earlier text.
        runtime->resources().ClearCache();
    }

    TZ::TableMap<int, ItemJsonObject> LoadById(const std::string& text) {
        WriteTable("items", text);
        // A fresh table for each call, because loading adds to a collection and does not empty it
        // first.
        TZ::TableMap<int, ItemJsonObject> table;
        TZ::TableManager::Instance().LoadTable("Table/items", table);
        return table;
    }

    // Collects the ids in the table's own iteration order, so comparing the result checks order as
    // well as content.
    static std::vector<int> Ids(const TZ::TableMap<int, ItemJsonObject>& table) {
        std::vector<int> ids;
        for (const auto& [id, row] : table) ids.push_back(id);
        return ids;
    }

    testing_support::TempDir dir;
    engine::LogCapture logs;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(TableFixture, LineLayoutsAllLoadTheSameRows) {
    struct Case {
        const char* label;
        std::string text;
        std::vector<int> ids;
    };
    const std::vector<Case> cases = {
        {"trailing newline", "[\n{\"ID\":1},\n{\"ID\":2}\n]\n", {1, 2}},
        {"no trailing newline", "[\n{\"ID\":1},\n{\"ID\":2}\n]", {1, 2}},
        {"CRLF", "[\r\n{\"ID\":1},\r\n{\"ID\":2}\r\n]\r\n", {1, 2}},
        {"blank lines, no commas", "[\n\n{\"ID\":1}\n   \n{\"ID\":2}\n\n]\n", {1, 2}},
        {"comma on every row", "[\n{\"ID\":1},\n{\"ID\":2},\n]\n", {1, 2}},
        {"file order kept", "[\n{\"ID\":7},\n{\"ID\":3},\n{\"ID\":5}\n]\n", {7, 3, 5}},
        {"brackets only", "[\n]\n", {}},
        {"empty file", "", {}},
        {"blank file", " \n\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The capture is shared by the whole test, so it is emptied to make the entry count below
        // belong to this case alone.
        logs.Clear();
        EXPECT_EQ(Ids(LoadById(c.text)), c.ids);
        // Only a file with nothing in it is worth a word: one warning naming it.
        const bool empty = c.text.find_first_not_of(" \n") == std::string::npos;
        // A file holding just the brackets is not empty in this sense: it gives no rows and no
        // warning.
        EXPECT_EQ(logs.entries().size(), empty ? 1u : 0u);
        if (empty) {
            EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "table Table/items is empty"));
        }
    }
}

TEST_F(TableFixture, BadLinesAreLoggedWithTheirLineAndSkipped) {
    auto table = LoadById(
        "[\n"
        "{\"ID\":1},\n"
        "{\"ID\":2, oops},\n"
        "[1,2],\n"
        "{\"ID\":3,\"price\":\"dear\"},\n"
        "{\"ID\":4}\n"
        "]\n");
    // One bad field rejects the whole row: ID 3 is readable, but its price is text, so the row is
    // absent. Rows after a bad line still load.
    EXPECT_EQ(Ids(table), (std::vector<int>{1, 4}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "table Table/items line 3"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "table Table/items line 4: not a JSON object"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "table Table/items line 5"));
    EXPECT_EQ(logs.entries().size(), 3u);
}

// An integer field given a number it cannot hold is a bad line, as a wrong
// type is, not a silently different row.
TEST_F(TableFixture, IntegerFieldsOutOfRangeOrWithAFractionAreBadLines) {
    // The rows cover a value far beyond int, one just beyond it, and fractions. The kind
    // 4294967297 is 2^32 + 1, which would wrap to 1 and pass as Hat if it were cut to 32 bits. In
    // the last row 7.0 is accepted because its fraction is zero.
    auto table = LoadById(
        "[\n"
        "{\"ID\":1},\n"
        "{\"ID\":1e40},\n"
        "{\"ID\":99999999999},\n"
        "{\"ID\":-3.7},\n"
        "{\"ID\":5,\"price\":2.5},\n"
        "{\"ID\":6,\"kind\":4294967297},\n"
        "{\"ID\":7.0,\"price\":3,\"weight\":0.1}\n"
        "]\n");
    EXPECT_EQ(Ids(table), (std::vector<int>{1, 7})) << "a whole number written with a point is still that number";
    EXPECT_FLOAT_EQ(table.at(7).weight, 0.1f) << "float fields are not integers";
    for (int line = 3; line <= 7; ++line)
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "table Table/items line " + std::to_string(line) + ": unreadable")) << line;
    EXPECT_TRUE(logs.Contains("field ID holds 99999999999"));
    EXPECT_TRUE(logs.Contains("field price holds 2.5"));
    EXPECT_EQ(logs.entries().size(), 5u);
}

TEST_F(TableFixture, DuplicateKeyKeepsTheFirstRowAndLoadsTheRest) {
    auto table = LoadById("[\n{\"ID\":1,\"price\":10},\n{\"ID\":2},\n{\"ID\":1,\"price\":99},\n{\"ID\":3}\n]\n");
    EXPECT_EQ(Ids(table), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(table.at(1).price, 10);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "table Table/items line 4: key 1 already loaded"));
}

TEST_F(TableFixture, FieldsAreReadByNameAndAbsentKeysKeepDefaults) {
    // The first row sets every field and adds a key the row type does not have, which must not
    // reject the line. The second has an ID and nothing else.
    auto table = LoadById(
        "[\n"
        "{\"ID\":1,\"stringID\":\"a\",\"price\":5,\"weight\":1.5,\"isNew\":true,\"kind\":2,\"tags\":[\"x\",\"y\"],"
        "\"unknown\":1},\n"
        "{\"ID\":2}\n"
        "]\n");
    ASSERT_EQ(table.size(), 2u);
    const ItemJsonObject& full = table.at(1);
    EXPECT_EQ(full.stringID, "a");
    EXPECT_EQ(full.price, 5);
    EXPECT_FLOAT_EQ(full.weight, 1.5f);
    EXPECT_TRUE(full.isNew);
    EXPECT_EQ(full.kind, tabletest::Kind::Shoe);
    EXPECT_EQ(full.tags, (std::vector<std::string>{"x", "y"}));
    const ItemJsonObject& bare = table.at(2);
    EXPECT_EQ(bare.stringID, "");
    EXPECT_EQ(bare.price, 0);
    EXPECT_FALSE(bare.isNew);
    EXPECT_EQ(bare.kind, tabletest::Kind::None);
    EXPECT_TRUE(bare.tags.empty());
}

TEST_F(TableFixture, StringKeysListsAndLoadingNeverClears) {
    WriteTable("items", "[\n{\"ID\":1,\"stringID\":\"b\"},\n{\"ID\":2,\"stringID\":\"a\"}\n]\n");
    // The map's key type decides which field is the key: a string map uses stringID, an int map
    // uses ID.
    TZ::TableMap<std::string, ItemJsonObject> byName;
    TZ::TableManager::Instance().LoadTable("Table/items", byName);
    ASSERT_EQ(byName.size(), 2u);
    // File order decides which row is first, so "b" comes before "a".
    EXPECT_EQ(byName.first()->first, "b");
    EXPECT_EQ(byName.at("a").ID, 2);

    std::vector<ItemJsonObject> list;
    TZ::TableManager::Instance().LoadTable("Table/items", list);
    TZ::TableManager::Instance().LoadTable("Table/items", list);
    // The second load appends its two rows to the first two, so index 2 is the file's first row
    // again.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2].stringID, "b");
}

TEST_F(TableFixture, MissingTableIsLoggedAndLeavesTheCollectionAlone) {
    TZ::TableMap<int, ItemJsonObject> table;
    // A row put in beforehand shows that a failed load leaves existing content in place.
    table.Add(9, ItemJsonObject{});
    TZ::TableManager::Instance().LoadTable("Table/nothing", table);
    EXPECT_EQ(Ids(table), (std::vector<int>{9}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "table missing: Table/nothing"));
}

TEST_F(TableFixture, MissingIntIdLogsBothTextsAndGivesTheFirstRowInFileOrder) {
    // ID 2 is written before ID 1 so that "first in the file" and "lowest id" give different
    // answers for the fallback.
    auto table = LoadById("[\n{\"ID\":2,\"price\":20},\n{\"ID\":1,\"price\":10}\n]\n");
    const auto& tools = TableTools::GetInstance();

    EXPECT_EQ(tools.getDataByID(1, table)->price, 10);
    EXPECT_TRUE(logs.entries().empty());

    const ItemJsonObject* fallback = tools.getDataByID(99, table);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->ID, 2);
    // A missed int key logs two entries, the id and then the row type. A missed string key, in the
    // shipped table test, logs just the type.
    ASSERT_EQ(logs.entries().size(), 2u);
    EXPECT_EQ(logs.entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(logs.entries()[0].message, "找不到ID：99");
    EXPECT_EQ(logs.entries()[1].message, "Did not find the value of key is tabletest.ItemJsonObject");

    logs.Clear();
    // An empty table has no first row to fall back on, so the result is null and callers must be
    // ready for that. Both messages are still logged.
    EXPECT_EQ(tools.getDataByID(5, TZ::TableMap<int, ItemJsonObject>{}), nullptr);
    EXPECT_EQ(logs.entries().size(), 2u);
}

// The shipped framework tables, as the game reads them.
TEST(ShippedTables, GlobalAndPurchaseHoldWhatTheGameReads) {
    engine::LogCapture logs;
    engine::RuntimeOptions options;
    options.resourceRoots = {std::filesystem::path(QUEN_SOURCE_DIR) / "content" / "Resources"};
    engine::Runtime runtime(options);

    TZ::TableMap<std::string, TZ::GlobalJsonObject> global;
    TZ::TableManager::Instance().LoadTable("Table/global", global);
    for (const char* key : {"photo_unlock", "photo_sequence", "initial_character", "initial_hair_color",
                            "PK_initial_character", "PK_initial_hair_color", "random_type_dress",
                            "random_type_shirt_skirt", "random_type_shirt_pants", "secen_sequence",
                            "PkEnd_UnlockScene_Times", "PkEnd_UnlockScene_ID", "praise_and_reward", "special_gift",
                            "DressEnd_Gold", "DressEnd_UnlockPet_Times", "DressEnd_UnlockPet_ID"}) {
        // Find returns null for an absent key, with no fallback row, so a missing entry cannot be
        // hidden by the first one.
        const auto* row = global.Find(key);
        ASSERT_NE(row, nullptr) << key;
        EXPECT_FALSE(row->param1.empty()) << key;
    }

    TZ::TableMap<std::string, TZ::ResumePayJsonObject> purchase;
    TZ::TableManager::Instance().LoadTable("Table/purchase", purchase);
    const std::pair<const char*, TZ::PayType> products[] = {
        {"unlock_50_clothing", TZ::PayType::Unlock_50_Clothing},
        {"remove_interstitial_ad", TZ::PayType::Remove_Interstitial_AD},
        {"buy_few_coin", TZ::PayType::Buy_Few_Coin},
        {"buy_many_coin", TZ::PayType::Buy_Many_Coin},
        {"special_gift", TZ::PayType::Special_Gift_AD},
    };
    // Equal sizes plus a successful lookup of each id below mean the table holds exactly these
    // products, so adding one to the table means adding it here.
    ASSERT_EQ(purchase.size(), std::size(products));
    for (const auto& [id, type] : products) {
        const auto* row = purchase.Find(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->ProductType, type) << id;
        EXPECT_GT(row->Dollar, 0.f) << id;
    }
    // This has to come before the failed lookup below, which logs on purpose. Until then both
    // tables must have loaded without a single bad or duplicate line.
    EXPECT_TRUE(logs.entries().empty());

    const auto* fallback = TableTools::GetInstance().getDataByID(std::string("no_such_product"), purchase);
    ASSERT_NE(fallback, nullptr);
    // The fallback ties this test to the file's order: unlock_50_clothing must stay the first
    // purchase row.
    EXPECT_EQ(fallback->stringID, "unlock_50_clothing");
    ASSERT_EQ(logs.entries().size(), 1u);
    EXPECT_EQ(logs.entries()[0].message, "Did not find the value of key is TZ.ResumePayJsonObject");
}

}  // namespace

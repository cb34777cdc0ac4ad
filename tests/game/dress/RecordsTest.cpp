/*
 * Guards the JSON form of the table rows and the save records. KeysOf lists the keys a row type
 * uses, and the first test compares them with a written-out set for each table; the next ones
 * parse short literals and look at freshly made records. The round-trip test then saves through
 * LocalDataManager, restarts the game and reads the same names back, so a value can only come from
 * the files.
 */
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/save/LocalDataManager.h"
#include "game/dress/records/DailyData.h"
#include "game/dress/records/OrvikMainData.h"
#include "game/dress/records/ZafirelData.h"
#include "game/dress/tables/CharacterJsonObject.h"
#include "game/dress/tables/ClashObject.h"
#include "game/dress/tables/ColorJsonObject.h"
#include "game/dress/tables/ConversationJsonObject.h"
#include "game/dress/tables/DialogCommentJsonObject.h"
#include "game/dress/tables/DressDialogueEmojiJsonObject.h"
#include "game/dress/tables/DressDialogueJsonObject.h"
#include "game/dress/tables/DressUpJsonObject.h"
#include "game/dress/tables/FilePathJsonObject.h"
#include "game/dress/tables/GrowupJsonObject.h"
#include "game/dress/tables/NPCRandomJsonObject.h"
#include "game/dress/tables/NPCRandomNameJsonObject.h"
#include "game/dress/tables/ScoreJsonObject.h"
#include "game/dress/tables/ShopJsonObject.h"
#include "game/dress/tables/ThemeJsonObject.h"
#include "tests/game/dress/GameFixture.h"

namespace dress_test {
namespace {

using Keys = std::set<std::string>;

// Converts a default row to JSON and collects the top-level keys. The keys come from the writing
// side, so a field that the conversion leaves out would be missing from the set. Row needs a
// default constructor and a JSON conversion.
template <class Row>
Keys KeysOf() {
    Keys keys;
    const nlohmann::json row = Row{};
    for (auto& [key, value] : row.items()) keys.insert(key);
    return keys;
}

// The JSON keys of every row are its field names; a misspelt field would
// silently read nothing from the tables.
TEST(TableRowsTest, EveryRowReadsTheKeysOfItsTable) {
    struct Case {
        const char* row;
        // Each KeysOf instance is a function for another row type; std::function gives them one
        // type so they fit into the same array.
        std::function<Keys()> keys;
        Keys expected;
    };
    const Case cases[] = {
        {"DressUpJsonObject", KeysOf<DressUpJsonObject>,
         {"BigEquipTypeID", "bigEquipTypeName", "SmallEquipType", "unlockType", "dressModel", "isColor", "isNew", "isActive", "isIp"}},
        {"FilePathJsonObject", KeysOf<FilePathJsonObject>, {"path", "typeID", "lockTab", "cameraZoom", "isConflict", "defaultClothing"}},
        {"ClashObject", KeysOf<ClashObject>, {"equipped", "unload"}},
        {"ColorJsonObject", KeysOf<ColorJsonObject>, {"SkinColor", "HairColor"}},
        {"CharacterJsonObject", KeysOf<CharacterJsonObject>, {"initialDressup", "hairColor", "modelName"}},
        {"ScoreJsonObject", KeysOf<ScoreJsonObject>, {"bigTypeName", "coinCost", "basicScore", "coinScore", "suitScore"}},
        {"NPCRandomJsonObject", KeysOf<NPCRandomJsonObject>, {"randomTypeID", "randomType", "randomMustWear", "coinDressup"}},
        {"DialogCommentJsonObject", KeysOf<DialogCommentJsonObject>, {"text", "emoji", "likes"}},
        {"GrowupJsonObject", KeysOf<GrowupJsonObject>, {"totalLikes", "coinReward", "suitReward", "hairColor", "skinColor"}},
        {"ConversationJsonObject", KeysOf<ConversationJsonObject>, {"languageID"}},
        {"NPCRandomNameJsonObject", KeysOf<NPCRandomNameJsonObject>, {"randomName"}},
        {"ShopJsonObject", KeysOf<ShopJsonObject>, {"dressupID"}},
        {"ThemeJsonObject", KeysOf<ThemeJsonObject>,
         {"themeID", "themeName", "sceneID", "descID", "sceneName", "bonusDressUp", "showBonus", "specialTheme"}},
        {"DressDialogueJsonObject", KeysOf<DressDialogueJsonObject>,
         {"dialogueC", "dialogueE", "dialogueF", "dialogueD", "dialogueA", "dialogueB", "Requirement", "Recommendation"}},
        {"DressDialogueEmojiJsonObject", KeysOf<DressDialogueEmojiJsonObject>, {"desc", "param1"}},
    };
    for (const Case& c : cases) {
        Keys expected = c.expected;
        // ID and stringID are common to all the rows, so the table above leaves them out. For
        // ClashObject the full set is equipped, unload, ID and stringID. Sets are compared whole,
        // so an extra key fails as well as a missing one.
        expected.insert({"ID", "stringID"});
        EXPECT_EQ(c.keys(), expected) << c.row;
    }
}

TEST(TableRowsTest, AWardrobeLineReadsNumbersIntoEnumsAndMissingKeysKeepDefaults) {
    // Enum fields are written as plain numbers in the tables: 10 has to become Coat and 2 has to
    // become Suit, while SmallEquipType stays a number.
    const auto row = nlohmann::json::parse(
                         R"({"ID":71000553,"BigEquipTypeID":10,"dressModel":2,"SmallEquipType":3,"isColor":true})")
                         .get<DressUpJsonObject>();
    EXPECT_EQ(row.ID, 71000553);
    EXPECT_EQ(row.BigEquipTypeID, BigEquipType::Coat);
    EXPECT_EQ(row.dressModel, DressModel::Suit);
    EXPECT_EQ(row.SmallEquipType, 3);
    EXPECT_TRUE(row.isColor);
    EXPECT_FALSE(row.isNew) << "a line without isNew";

    // Here equipped holds the four-letter text null, not a JSON null, so it parses as an ordinary
    // string. The line has no ID, which must not stop the parse.
    const auto clash = nlohmann::json::parse(R"({"stringID":"coat_body","equipped":"null","unload":["a","b"]})").get<ClashObject>();
    EXPECT_EQ(clash.stringID, "coat_body");
    EXPECT_EQ(clash.unload, (std::vector<std::string>{"a", "b"}));
}

TEST(SaveRecordsTest, NewRecordsHoldTheirInitialValues) {
    const ZafirelData works;
    EXPECT_EQ(works.BodyColor, "FFFFFF");
    EXPECT_EQ(works.FrontHairColor, "FFFFFF");
    EXPECT_EQ(works.BackHairColor, "FFFFFF");
    // No outfit at all is a different state from an empty outfit map, and a new record starts with
    // none.
    EXPECT_FALSE(works.DressBodyDataDic.has_value());
    const OrvikMainData home;
    EXPECT_EQ(home.worksID, -1);
    EXPECT_EQ(home.headID, 1);
    EXPECT_EQ(home.RoleName(), "玩家");
}

using SaveRecordsRoundTripTest = GameFixture;

TEST_F(SaveRecordsRoundTripTest, RecordsComeBackFromTheSaveFilesAfterARestart) {
    Boot();
    ZafirelData works;
    works.SaveNameID = 3;
    works.RoleName = "Mira";
    works.BodyColor = "ffe0d0";
    works.FrontHairColor = "aa3366";
    works.BackHairColor = "3366aa";
    // Covers three shapes at once: a type with one entry, a type with an empty map and a type with
    // two entries. The whole map is compared after the restart, so dropping the empty Coat entry
    // would fail.
    works.DressBodyDataDic = DressBodyMap{{BigEquipType::Hair, {{1, 71000001}}}, {BigEquipType::Coat, {}},
                                          {BigEquipType::Dress, {{1, 71000101}, {2, 71000102}}}};
    auto& save = TZ::LocalDataManager::Instance();
    save.saveDataToFile(works, "ZafirelData/AvatarData_3");
    // Saved without touching any field, to check that a missing outfit does not come back as an
    // empty map.
    save.saveDataToFile(ZafirelData{}, "ZafirelData/AvatarData_4");

    OrvikMainData home;
    home.worksID = 3;
    home.headID = 5;
    home.sessionNum = 7;
    home.winNum = 2;
    home.hignLikeNum = 990;
    save.SaveGlobleData("Orvik_OrvikMainData", home);

    Restart();
    // Fetched again so that nothing after the restart goes through the reference taken before it.
    auto& again = TZ::LocalDataManager::Instance();
    // The second name must match the one used for saving, folder prefix included.
    const auto works2 = again.ReadData<ZafirelData>("ZafirelData", "ZafirelData/AvatarData_3");
    EXPECT_EQ(works2.SaveNameID, 3);
    EXPECT_EQ(works2.RoleName, "Mira");
    EXPECT_EQ(works2.BodyColor, "ffe0d0");
    EXPECT_EQ(works2.FrontHairColor, "aa3366");
    EXPECT_EQ(works2.BackHairColor, "3366aa");
    EXPECT_EQ(works2.DressBodyDataDic, works.DressBodyDataDic);
    EXPECT_FALSE(again.ReadData<ZafirelData>("ZafirelData", "ZafirelData/AvatarData_4").DressBodyDataDic.has_value())
        << "a record without an outfit stays without one";

    // The saved values differ from those of a new record, so getting the passed default back would
    // show at once: worksID would be -1 instead of 3, and headID 1 instead of 5.
    const auto home2 = again.ReadGlobleData("Orvik_OrvikMainData", OrvikMainData{});
    EXPECT_EQ(home2.worksID, 3);
    EXPECT_EQ(home2.headID, 5);
    EXPECT_EQ(home2.sessionNum, 7);
    EXPECT_EQ(home2.winNum, 2);
    EXPECT_EQ(home2.hignLikeNum, 990);
}

}  // namespace
}  // namespace dress_test

/*
 * Checks the profile data behind the home screen: first-start defaults, values corrected on
 * loading, unlocked actions, the background choice and the home seconds counter. Where saving
 * matters, a test writes values and calls Restart, so that the expectations see what was loaded
 * and not what was left in memory.
 */
#include <gtest/gtest.h>

#include "framework/save/LocalDataManager.h"
#include "framework/save/SettingsStore.h"
#include "game/contest/MainData.h"
#include "game/dress/DressData.h"
#include "tests/game/dress/GameFixture.h"

namespace {

class MainDataTest : public dress_test::GameFixture {
protected:
    MainData& Data() { return MainData::GetInstance(); }
    TZ::LocalDataManager& Save() { return TZ::LocalDataManager::Instance(); }
};

TEST_F(MainDataTest, AFirstStartHasTheDefaultProfileAndActions) {
    Boot();
    EXPECT_EQ(Data().Orvik_MainData.worksID, -1);
    EXPECT_EQ(Data().Orvik_MainData.headID, 1);
    EXPECT_EQ(Data().MainUnlockActions, (std::vector<std::string>{"interactive1", "pose3", "pose4"}));
    EXPECT_EQ(Data().GetConversationData("interactive1")->languageID, "18101#18102");
    EXPECT_EQ(Data().GetConversationData("no such action")->stringID, "interactive1") << "the first row stands in";
}

TEST_F(MainDataTest, SavedHeadsOutsideThePicturesReadAsTheFirst) {
    Boot();
    // Valid heads run from 1 to 22. Both ends are kept, while 0, 23 and -4 lie outside and read as
    // 1.
    for (auto [saved, read] : {std::pair{0, 1}, {1, 1}, {22, 22}, {23, 1}, {-4, 1}}) {
        OrvikMainData record;
        record.headID = saved;
        record.winNum = 5;
        Save().SaveGlobleData("Orvik_OrvikMainData", record);
        Restart();
        EXPECT_EQ(Data().Orvik_MainData.headID, read) << saved;
        EXPECT_EQ(Data().Orvik_MainData.winNum, 5) << "the rest of the record is kept";
    }
}

TEST_F(MainDataTest, SavedOutfitsCountAndRaiseThePetProgress) {
    Boot();
    // Three saved outfits raise the stored progress from 4 to 7.
    Save().SaveGlobleData("Orvik_PetUnlockProgress", 4);
    for (int i = 0; i < 3; ++i) Data().SaveSaveDressNum();
    Restart();
    EXPECT_EQ(Data().SaveDressNum, 3);
    EXPECT_EQ(Save().ReadGlobleData("Orvik_PetUnlockProgress", 0), 7);
}

TEST_F(MainDataTest, AnActionIsUnlockedOnce) {
    Boot();
    Data().SaveMainUnlockAction("interactive2");
    Data().SaveMainUnlockAction("interactive2");
    // This one is among the defaults, so it must not be added a second time either.
    Data().SaveMainUnlockAction("pose3");
    Restart();
    EXPECT_EQ(Data().MainUnlockActions, (std::vector<std::string>{"interactive1", "pose3", "pose4", "interactive2"}));
}

TEST_F(MainDataTest, TheBackgroundIsReadFromTheStoreOnceAndWrittenThrough) {
    Boot();
    TZ::SettingsStore::Instance().SetInt("MainBgKey", 4);
    EXPECT_EQ(Data().bgID(), 4);
    // Changes the store behind the cached value, which must stay at 4 until bgID is set through
    // its own setter.
    TZ::SettingsStore::Instance().SetInt("MainBgKey", 9);
    EXPECT_EQ(Data().bgID(), 4) << "kept after the first read";
    Data().bgID(2);
    EXPECT_EQ(TZ::SettingsStore::Instance().GetInt("MainBgKey"), 2);
}

TEST_F(MainDataTest, HomeSecondsCountOnTheTickAndStopOnFocusLoss) {
    auto& h = Boot();
    Data().StartMainTimeUp();
    Data().StartMainTimeUp();  // a second start must not count twice
    DressData::GetInstance().StartDressTimeUp();
    // The extra 0.05 s puts the check safely past the third tick; a doubled timer would show 6.
    h.advance(3.05);
    EXPECT_EQ(Data().MainNowTime, 3);
    EXPECT_GT(DressData::GetInstance().DressNowTime, 0);
    h.focus(false);
    EXPECT_EQ(Data().MainNowTime, 0);
    EXPECT_EQ(DressData::GetInstance().DressNowTime, 0);
    // Stopped while focus is away, so the return of focus must not start the count again.
    Data().StopMainTimeUp();
    h.focus(true);
    h.advance(2);
    EXPECT_EQ(Data().MainNowTime, 0);
}

}  // namespace

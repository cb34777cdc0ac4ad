/*
 * Checks what the save manager holds in memory, when that reaches disk and what survives a
 * restart. Global values share one file, which is stored at the end of a frame, on a sync, on
 * focus loss or at quit, while records go to the file named in the call. SaveFixture runs the
 * manager over one folder that outlives each run, and Stored() reads the disk apart from the live
 * manager, so the two can be compared. The last tests use the whole game harness to cover teardown
 * and focus loss.
 */
#include "framework/save/LocalDataManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include "framework/save/EaseUse.h"
#include "framework/save/LocalData.h"
#include "framework/launch/GameLanuch.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "tests/support/GameHarness.h"

namespace savetest {

enum class Category { Hair = 2, Dress = 4 };

struct AvatarRecord : TZ::LocalData {
    std::string RoleName;
    std::string BodyColor = "FFFFFF";
    std::map<Category, std::map<int, int>> DressBodyDataDic;
    // A new field belongs both here and in the macro below, or the round-trip tests would not
    // notice its loss.
    bool operator==(const AvatarRecord& o) const {
        return SaveNameID == o.SaveNameID && RoleName == o.RoleName && BodyColor == o.BodyColor &&
               DressBodyDataDic == o.DressBodyDataDic;
    }
};
// Has to stand in the record's own namespace, where the JSON library finds the conversions by
// argument lookup. Reading with this macro throws if a listed field is missing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AvatarRecord, SaveNameID, RoleName, BodyColor, DressBodyDataDic)

struct PetRecord {
    int petId = 0;
    bool isOut = false;
    bool operator==(const PetRecord&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PetRecord, petId, isOut)

}  // namespace savetest

namespace {

using savetest::AvatarRecord;
using savetest::Category;
using savetest::PetRecord;
using TZ::LocalDataManager;

// One run of the game over a data folder that outlives it: Quit closes the
// game normally, Kill loses whatever was only in memory.
class SaveFixture : public ::testing::Test {
protected:
    SaveFixture() { Open(); }
    ~SaveFixture() override { Quit(); }

    void Open() {
        engine::RuntimeOptions options;
        options.dataDir = dir.path();
        runtime = std::make_unique<engine::Runtime>(options);
        LocalDataManager::Instance().init();
    }
    void Quit() {
        runtime.reset();
        LocalDataManager::Quit();
    }
    // The instance is dropped before the runtime, the reverse of Quit, so no manager is left to
    // store pending writes while the runtime shuts down.
    void Kill() {
        LocalDataManager::SetInstance(nullptr);
        runtime.reset();
    }
    void Frame() { runtime->Step(1.f / 60.f); }
    LocalDataManager& save() { return LocalDataManager::Instance(); }

    std::filesystem::path globleFile() const { return dir.path() / "GlobleData" / "GlobleData.es3"; }
    // What storage holds now, read as a separate process would.
    savefile::SaveFile Stored() const { return savefile::SaveFile(globleFile()); }

    // Declared before the runtime and so destroyed after it, which keeps the folder in place until
    // the run is over.
    testing_support::TempDir dir;
    engine::LogCapture logs;
    std::unique_ptr<engine::Runtime> runtime;
};

// The dot may be anywhere after the first character, even in a folder name: "dir.v2/file" stays as
// it is, while ".hidden" gains the extension.
TEST(FomatUrl, AppendsTheExtensionUnlessADotFollowsTheFirstCharacter) {
    const std::pair<const char*, const char*> cases[] = {
        {"GlobleData/GlobleData", "GlobleData/GlobleData.es3"},
        {"ZafirelData/AvatarData_3", "ZafirelData/AvatarData_3.es3"},
        {"save.txt", "save.txt"},
        {"a.es3", "a.es3"},
        {"dir.v2/file", "dir.v2/file"},
        {".hidden", ".hidden.es3"},
        {"", ".es3"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(LocalDataManager::fomatUrl(in), out) << in;
}

TEST_F(SaveFixture, FirstLaunchStoresTheMarker) {
    ASSERT_TRUE(std::filesystem::exists(globleFile()));
    EXPECT_EQ(Stored().Read<int>("globleDataId"), 111);
    EXPECT_TRUE(save().isInit());
    EXPECT_EQ(TZ::IGlobalSave::Get(), &save());
}

TEST_F(SaveFixture, MarkerIsMergedIntoTheStoredFile) {
    Quit();
    {
        savefile::SaveFile old(globleFile());
        old.Write<int>("Orvik_GoldNum", 50);
        // A different marker value shows that opening replaces this one key and leaves the gold
        // beside it alone.
        old.Write<int>("globleDataId", 7);
        ASSERT_TRUE(old.Sync());
    }
    Open();
    const auto stored = Stored();
    EXPECT_EQ(stored.Read<int>("globleDataId"), 111);
    EXPECT_EQ(stored.Read<int>("Orvik_GoldNum"), 50);
    EXPECT_EQ(save().ReadGlobleData("Orvik_GoldNum", 0), 50);
}

TEST_F(SaveFixture, EverySavedTypeSurvivesAReopen) {
    const engine::DateTime day{2026, 3, 14, 0, 0, 0, 0, 6};
    // The inner braces around 5 fill the LocalData base, and the nested maps use an enum as key,
    // which the file format has to carry as well.
    const AvatarRecord avatar{{5}, "Mia", "F0C8A0", {{Category::Hair, {{1, 201}}}, {Category::Dress, {{1, 401}, {2, 402}}}}};
    save().SaveGlobleData("b", true);
    save().SaveGlobleData("i", -42);
    // One more than 2 to the power of 53, which a double cannot hold: passing through one would
    // give back a number ending in 992.
    save().SaveGlobleData<int64_t>("l", 9007199254740993LL);
    save().SaveGlobleData("s", "玩家 one");
    save().SaveGlobleData("d", day);
    save().SaveGlobleData("li", std::vector<int>{3, 1, 2});
    save().SaveGlobleData("pets", std::vector<PetRecord>{{2, true}, {7, false}});
    save().SaveGlobleData("rec", avatar);
    save().saveDataToFile(avatar, "ZafirelData/AvatarData_5");
    // The frame stores the global values, and Kill then discards memory, so the reads below can
    // come only from disk.
    Frame();
    Kill();
    Open();

    EXPECT_TRUE(save().ReadGlobleData("b", false));
    EXPECT_EQ(save().ReadGlobleData("i", 0), -42);
    EXPECT_EQ(save().ReadGlobleData<int64_t>("l", 0), 9007199254740993LL);
    EXPECT_EQ(save().ReadGlobleData("s", ""), "玩家 one");
    EXPECT_EQ(save().ReadGlobleData("d", engine::DateTime{}), day);
    EXPECT_EQ(save().ReadGlobleData("li", std::vector<int>{}), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(save().ReadGlobleData("pets", std::vector<PetRecord>{}), (std::vector<PetRecord>{{2, true}, {7, false}}));
    EXPECT_EQ(save().ReadGlobleData("rec", AvatarRecord{}), avatar);
    // A record saved without a key is found under its namespace and type name joined by a dot.
    EXPECT_EQ(save().ReadData<AvatarRecord>("savetest.AvatarRecord", "ZafirelData/AvatarData_5"), avatar);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "ZafirelData" / "AvatarData_5.es3"));
    EXPECT_TRUE(logs.entries().empty());
}

TEST_F(SaveFixture, AWriteReachesStorageAtTheEndOfItsFrame) {
    save().SaveGlobleData("Orvik_GoldNum", 120);
    // Reading through the manager would already return 120, but the file has not been written yet.
    EXPECT_FALSE(Stored().HasKey("Orvik_GoldNum"));
    Frame();
    EXPECT_EQ(Stored().Read<int>("Orvik_GoldNum"), 120);

    // A frame without writes leaves storage alone.
    std::filesystem::remove(globleFile());
    // Were the file written every frame, it would reappear here.
    Frame();
    EXPECT_FALSE(std::filesystem::exists(globleFile()));
}

TEST_F(SaveFixture, OpeningAgainKeepsTheFramesWrites) {
    save().SaveGlobleData("gold", 5);
    // A second init must not reload from disk, where "gold" does not exist yet, as that would lose
    // the 5 still in memory.
    save().init();
    EXPECT_EQ(save().ReadGlobleData("gold", 0), 5);
    save().SaveGlobleData("gold", 6);
    Frame();
    EXPECT_EQ(Stored().Read<int>("gold"), 6);
}

TEST_F(SaveFixture, KilledBeforeTheFrameEndsLosesOnlyThatFrame) {
    save().SaveGlobleData("kept", 1);
    Frame();
    save().SaveGlobleData("lost", 2);
    Kill();
    Open();
    EXPECT_EQ(save().ReadGlobleData("kept", 0), 1);
    // The default comes back because "lost" was written after the last stored frame.
    EXPECT_EQ(save().ReadGlobleData("lost", 0), 0);
}

TEST_F(SaveFixture, QuitAndExplicitSyncsStoreAtOnce) {
    save().SaveGlobleData("a", 1);
    save().SyncGlobleData();
    EXPECT_EQ(Stored().Read<int>("a"), 1);

    save().SaveGlobleData("b", 2);
    TZ::IGlobalSave::Get()->Sync();  // the launcher's focus-loss path
    EXPECT_EQ(Stored().Read<int>("b"), 2);

    save().DelGlobleKey("a");
    // Deleting a global key reaches the file without a frame or a sync.
    EXPECT_FALSE(Stored().HasKey("a"));

    save().SaveGlobleData("c", 3);
    Quit();
    EXPECT_EQ(TZ::IGlobalSave::Get(), nullptr);
    EXPECT_EQ(Stored().Read<int>("c"), 3);
    // Leaves a game open, since the fixture's destructor quits once more.
    Open();
}

TEST_F(SaveFixture, CorruptGlobalFileIsSetAsideAndTheGameStartsFresh) {
    Quit();
    { std::ofstream(globleFile(), std::ios::binary) << "{\"Orvik_GoldNum\": tru"; }
    // The text written above breaks off in the middle of a value, so it cannot be parsed. Opening
    // must keep the damaged file under another name and begin with an empty one that holds the
    // marker.
    Open();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "set aside"));
    EXPECT_TRUE(std::filesystem::exists(globleFile().string() + ".corrupt"));
    EXPECT_EQ(save().ReadGlobleData("Orvik_GoldNum", 0), 0);
    EXPECT_EQ(Stored().Read<int>("globleDataId"), 111);
}

TEST_F(SaveFixture, RecordFilesAreStoredOnlyWhenAsked) {
    const std::string path = "ZafirelData/AvatarData_1";
    AvatarRecord avatar;
    avatar.RoleName = "A";
    save().SaveData(avatar, path);
    // SaveData changes memory alone. The read below already sees the record, and the file appears
    // with syncDataToFile.
    EXPECT_FALSE(save().FileExists(path));
    EXPECT_EQ(save().ReadData<AvatarRecord>("savetest.AvatarRecord", path).RoleName, "A");
    save().syncDataToFile(path);
    EXPECT_TRUE(save().FileExists(path));

    save().saveDataToFile(PetRecord{4, true}, path);
    // The file now holds two records, and deleting one must leave the other in place both in
    // memory and on disk.
    save().DelKey("savetest.AvatarRecord", path);
    save().saveDataToFile(PetRecord{5, true}, path);  // must not bring the deleted key back
    Kill();
    Open();
    // Read after a kill and reopen, so an empty name proves that the deletion itself was stored.
    EXPECT_EQ(save().ReadData<AvatarRecord>("savetest.AvatarRecord", path, AvatarRecord{}).RoleName, "");
    EXPECT_EQ(save().ReadData<PetRecord>("savetest.PetRecord", path).petId, 5);

    save().DelData(path);
    EXPECT_FALSE(save().FileExists(path));
    // With the file gone and no default passed, the read gives a default-built record, whose petId
    // is 0.
    EXPECT_EQ(save().ReadData<PetRecord>("savetest.PetRecord", path).petId, 0);
}

// The global file is held once: record calls on its own path (store, sync,
// delete a key) act on the live file, never on a copy from the start of the run.
TEST_F(SaveFixture, RecordCallsOnTheGlobalPathKeepTheLiveGlobalFile) {
    const std::string globle = save().globleDataPath;
    const struct {
        const char* name;
        std::function<void(LocalDataManager&)> call;
    } cases[] = {
        {"sync", [&](LocalDataManager& s) { s.syncDataToFile(globle); }},
        {"save a record", [&](LocalDataManager& s) { s.saveDataToFile(PetRecord{3, true}, globle); }},
        {"delete another key", [&](LocalDataManager& s) { s.DelKey("gone", globle); }},
    };
    // The order of the cases matters. The record saved in the second round must survive the third,
    // and "gone" is written in every round but deleted in the last, which the checks after the
    // loop rely on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        save().SaveGlobleData("gone", 1);
        save().SaveGlobleData("Orvik_GoldNum", 1234);  // written and stored this run
        Frame();
        c.call(save());
        // A further frame shows that the regular store does not undo what the record call wrote.
        Frame();
        EXPECT_EQ(Stored().Read<int>("Orvik_GoldNum", 0), 1234);
        EXPECT_EQ(save().ReadGlobleData("Orvik_GoldNum", 0), 1234);
        Kill();
        Open();
        EXPECT_EQ(save().ReadGlobleData("Orvik_GoldNum", 0), 1234);
        // Resets the stored value, so that 1234 in the next round cannot be left over from this
        // one.
        save().SaveGlobleData("Orvik_GoldNum", 0);
        Frame();
    }
    EXPECT_FALSE(Stored().HasKey("gone"));
    EXPECT_EQ(save().ReadData<PetRecord>("savetest.PetRecord", globle).petId, 3);
}

TEST(EaseUseTest, DefaultsBeforeTheSaveFileIsOpen) {
    testing_support::TempDir dir;
    engine::RuntimeOptions options;
    options.dataDir = dir.path();
    engine::Runtime runtime(options);
    EXPECT_EQ(EaseUse::GetGlobleData("Orvik_GoldNum", 7), 7);
    EaseUse::SetGlobleData("Orvik_GoldNum", 9);  // dropped
    // Neither the read nor the dropped write may create the manager as a side effect.
    EXPECT_FALSE(LocalDataManager::HasInstance());

    LocalDataManager::Instance().init();
    EXPECT_EQ(EaseUse::GetGlobleData("Orvik_GoldNum", 7), 7);
    EaseUse::SetGlobleData("Orvik_GoldNum", 9);
    EaseUse::SetGlobleData("name", "x");
    EXPECT_EQ(EaseUse::GetGlobleData("Orvik_GoldNum", 7), 9);
    EXPECT_EQ(EaseUse::GetGlobleData("name", ""), "x");
    // The manager is global and would otherwise outlive this test's runtime and folder.
    LocalDataManager::Quit();
}

// The game's own teardown stores what was written after the last frame.
TEST(SaveQuit, ClosingTheGameStoresTheGlobalFile) {
    testing_support::HarnessOptions options;
    // Without booting, the game does not open the save file, so the test does it on the next
    // lines.
    options.boot = false;
    testing_support::GameHarness game(options);
    LocalDataManager::Instance().init();
    LocalDataManager::Instance().SaveGlobleData("Orvik_GoldNum", 33);
    // No frame runs between the write and the restart, so the teardown alone can have stored the
    // 33.
    game.restart();
    EXPECT_EQ(savefile::SaveFile(game.dataDir() / "GlobleData" / "GlobleData.es3").Read<int>("Orvik_GoldNum"), 33);
    // An instance may exist after the restart, but it must not be open.
    EXPECT_FALSE(LocalDataManager::HasInstance() && LocalDataManager::Instance().isInit());
}

}  // namespace

namespace {

// The booted game opens the save file itself; leaving the app stores it.
TEST(SaveFocus, LosingFocusStoresTheGlobalFile) {
    testing_support::GameHarness game;
    ASSERT_TRUE(TZ::LocalDataManager::Instance().isInit());
    const auto file = game.dataDir() / "GlobleData" / "GlobleData.es3";
    EXPECT_EQ(savefile::SaveFile(file).Read<int>("globleDataId"), 111);
    TZ::LocalDataManager::Instance().SaveGlobleData("Orvik_GoldNum", 8);
    // No frame is stepped before the file is read, so the store must happen inside SetFocus.
    game.game().SetFocus(false);
    EXPECT_EQ(savefile::SaveFile(file).Read<int>("Orvik_GoldNum"), 8);
}

// The play times written by the focus-loss steps are stored at the focus
// loss itself: a process killed in the background never runs another frame.
TEST(SaveFocus, PlayTimesWrittenAtFocusLossAreStoredWithoutAnotherFrame) {
    testing_support::GameHarness game;
    TZ::GameLanuch* launcher = TZ::GameLanuch::instance.get();
    ASSERT_NE(launcher, nullptr);
    // The value is written during the focus loss itself, so the global file has to be stored after
    // the added steps have run. Storing first would leave 42 in memory.
    launcher->AddFocusLostStep([] { TZ::LocalDataManager::Instance().SaveGlobleData("Orvik_OnlineTime", 42); });
    game.game().SetFocus(false);
    const auto file = game.dataDir() / "GlobleData" / "GlobleData.es3";
    EXPECT_EQ(savefile::SaveFile(file).Read<int>("Orvik_OnlineTime"), 42);
}

}  // namespace

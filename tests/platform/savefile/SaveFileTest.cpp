/*
 * Proves that typed values put into a save file come back unchanged, and pins down what happens
 * when a read, a write or a parse goes wrong. A value goes into memory through Write and reaches
 * the disk through Sync; a second object opened on the same path then shows what was really
 * stored. A bad read gives the caller's default and leaves a line in the captured log, so the
 * tests check both the value and the log count. Some tests write the JSON by hand or interrupt a
 * write, to reach states that normal use would not produce.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"
#include "platform/savefile/SaveFile.h"
#include "platform/savefile/SaveStorage.h"
#include "tests/support/GameHarness.h"

namespace {

// The numbers are part of the stored form: in the hand-written record further down, the key 2 in
// DressBodyDataDic means Hair.
enum class Category { Body = 1, Hair = 2, Coat = 10 };

// A record with an enum-keyed map inside. Its keys are not strings, so the JSON library stores the
// maps as arrays of [key, value] pairs, not as objects.
struct Outfit {
    int SaveNameID = 0;
    std::string RoleName;
    std::string BodyColor = "FFFFFF";
    std::map<Category, std::map<int, int>> DressBodyDataDic;
    bool operator==(const Outfit&) const = default;
};
// With the default variant, a field absent from the JSON takes its value from a fresh Outfit. The
// hand-written records below can therefore omit BodyColor without that alone making the read fail.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Outfit, SaveNameID, RoleName, BodyColor, DressBodyDataDic)

std::string ReadAll(const std::filesystem::path& p) { return engine::AtomicFile::Read(p).value_or(""); }

class SaveFileTest : public ::testing::Test {
protected:
    std::filesystem::path file(const std::string& name = "GlobleData/GlobleData.es3") const { return dir.path() / name; }
    testing_support::TempDir dir;
    engine::LogCapture logs;
};

TEST_F(SaveFileTest, EveryTypeSurvivesAFreshReopen) {
    const engine::DateTime when{2026, 3, 14, 15, 9, 26, 535, 6};
    const Outfit outfit{3, "玩家", "f3f6ff", {{Category::Hair, {{1, 71000553}}}, {Category::Coat, {{2, 5}, {1, 7}}}}};
    {
        // The inner scope destroys the writer before the file is reopened, so the values read
        // afterwards can come from nowhere but the disk.
        savefile::SaveFile save(file());
        save.Write("bool", true);
        save.Write("int", -42);
        // 2^40 does not fit in 32 bits, so any narrowing on the way would show. The shift must
        // start from an int64_t, because shifting a 32-bit int by 40 is undefined.
        save.Write("int64", int64_t{1} << 40);
        // 0.1f has no exact binary form and is compared for exact equality below, so the stored
        // text must keep enough digits to give back the same float.
        save.Write("float", 0.1f);
        save.Write("string", std::string("héllo 你好"));
        save.Write("date", when);
        save.Write("ints", std::vector<int>{3, 1, 2});
        save.Write("strings", std::vector<std::string>{"b", "a"});
        save.Write("nested", std::map<int, std::map<Category, int>>{{5, {{Category::Body, 1}}}});
        save.Write("records", std::vector<Outfit>{outfit, Outfit{}});
        save.Write("record", outfit);
        ASSERT_TRUE(save.Sync());
    }
    savefile::SaveFile back(file());
    EXPECT_TRUE(back.Read<bool>("bool"));
    EXPECT_EQ(back.Read<int>("int"), -42);
    EXPECT_EQ(back.Read<int64_t>("int64"), int64_t{1} << 40);
    EXPECT_EQ(back.Read<float>("float"), 0.1f);
    EXPECT_EQ(back.Read<std::string>("string"), "héllo 你好");
    EXPECT_EQ(back.Read<engine::DateTime>("date"), when);
    EXPECT_EQ(back.Read<std::vector<int>>("ints"), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(back.Read<std::vector<std::string>>("strings"), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ((back.Read<std::map<int, std::map<Category, int>>>("nested")),
              (std::map<int, std::map<Category, int>>{{5, {{Category::Body, 1}}}}));
    EXPECT_EQ(back.Read<std::vector<Outfit>>("records"), (std::vector<Outfit>{outfit, Outfit{}}));
    EXPECT_EQ(back.Read<Outfit>("record"), outfit);
    EXPECT_TRUE(logs.entries().empty());
}

TEST_F(SaveFileTest, WrongTypeOrMissingKeyReadsTheDefault) {
    savefile::SaveFile save;
    save.Write("gold", 5);
    save.Write("name", std::string("x"));
    // Types must match exactly: 5 would fit an int64_t, yet a value stored as int is not widened.
    EXPECT_EQ(save.Read<int64_t>("gold", 9), 9);
    EXPECT_EQ(save.Read<std::string>("gold", "d"), "d");
    EXPECT_EQ(save.Read<int>("name", 7), 7);
    // Three wrong reads, three lines. Two of them concern gold, so a different wrong type on the
    // same key is logged separately.
    EXPECT_EQ(logs.Count("save key"), 3);
    EXPECT_EQ(save.Read<int>("absent", 4), 4);
    EXPECT_EQ(logs.Count("save key"), 3);  // absence is not an error
    EXPECT_EQ(save.Read<int>("gold"), 5);
}

// A value read every frame logs its fault once, and again only after the
// key has been written anew.
TEST_F(SaveFileTest, TheSameWrongReadLogsOnce) {
    savefile::SaveFile save;
    save.Write("gold", std::string("lots"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(save.Read<int>("gold", 9), 9);
    EXPECT_EQ(logs.Count("save key gold"), 1);
    // The new value is still a string, so it is the write itself, not a corrected type, that lets
    // the fault be logged again.
    save.Write("gold", std::string("more"));
    EXPECT_EQ(save.Read<int>("gold", 9), 9);
    EXPECT_EQ(logs.Count("save key gold"), 2);
}

TEST_F(SaveFileTest, NothingReachesStorageBeforeSync) {
    savefile::SaveFile save(file());
    save.Write("a", 1);
    EXPECT_FALSE(std::filesystem::exists(file()));
    ASSERT_TRUE(save.Sync());
    save.Write("a", 2);
    // The first object holds 2 in memory at this point; a fresh one sees the 1 from the last Sync.
    EXPECT_EQ(savefile::SaveFile(file()).Read<int>("a"), 1);
}

TEST_F(SaveFileTest, TornWriteLeavesThePreviousFile) {
    savefile::SaveFile save(file());
    save.Write("gold", 10);
    ASSERT_TRUE(save.Sync());
    const std::string before = ReadAll(file());

    save.Write("big", std::string(20000, 'x'));
    // The hook returns true once some bytes are out, so the write dies part way through and not
    // before it has begun.
    engine::AtomicFile::SetCrashHook([](size_t written) { return written > 0; });
    EXPECT_FALSE(save.Sync());
    // The hook is set on the class, not on one file, so leaving it in place would break later
    // writes in this process too.
    engine::AtomicFile::SetCrashHook(nullptr);

    EXPECT_EQ(ReadAll(file()), before);
    savefile::SaveStorage storage(dir.path());
    EXPECT_EQ(storage.ListFiles("GlobleData"), (std::vector<std::string>{"GlobleData.es3"}));
    EXPECT_EQ(storage.LoadKey<int>("GlobleData/GlobleData.es3", "gold"), 10);
}

// Three kinds of unreadable: text that is not JSON, JSON whose top level is an array, and an
// object whose entry is a bare 5 instead of a "t" and "v" pair.
TEST_F(SaveFileTest, UnparsableFileIsSetAsideAndStartsEmpty) {
    // Each unreadable file keeps its own copy; none overwrites an earlier one.
    const std::pair<const char*, const char*> cases[] = {
        {"{not json", ".corrupt"}, {"[1,2]", ".2.corrupt"}, {R"({"gold": 5})", ".3.corrupt"}};
    for (const auto& [junk, aside] : cases) {
        std::filesystem::create_directories(file().parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the save file opens it.
        std::ofstream(file()) << junk;
        savefile::SaveFile save(file());
        EXPECT_EQ(save.Read<int>("gold", 3), 3) << junk;
        EXPECT_TRUE(save.Keys().empty()) << junk;
        EXPECT_FALSE(std::filesystem::exists(file())) << junk;
    }
    // Checked after the loop, so that a later round overwriting an earlier copy would be noticed.
    for (const auto& [junk, aside] : cases) EXPECT_EQ(ReadAll(file().string() + aside), junk) << aside;
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "set aside"));
    savefile::SaveStorage storage(dir.path());
    EXPECT_TRUE(storage.ListFiles("GlobleData").empty());
}

// A number an integer cannot hold (too large, or with a fraction) reads as
// the wrong type would: the default and a warning, wherever it sits.
TEST_F(SaveFileTest, AnIntegerItsTypeCannotHoldReadsAsTheDefault) {
    // "t" names the stored type and "v" holds the value. wideGold and time carry the same
    // 99999999999: too large for an int, whose limit is 2147483647, but fine for an int64.
    ASSERT_TRUE(engine::AtomicFile::Write(file(), R"({
        "gold": {"t": "int", "v": 7},
        "bigGold": {"t": "int", "v": 1e30},
        "halfGold": {"t": "int", "v": -2.5},
        "wideGold": {"t": "int", "v": 99999999999},
        "wholeFloatGold": {"t": "int", "v": 4.0},
        "time": {"t": "int64", "v": 99999999999},
        "bigTime": {"t": "int64", "v": 1e30},
        "ids": {"t": "list<int>", "v": [1, 2.5, 3]},
        "outfit": {"t": "record", "v": {"SaveNameID": 1e40, "RoleName": "Kim"}},
        "wornOutfit": {"t": "record", "v": {"SaveNameID": 2, "DressBodyDataDic": [[2, [[1, 99999999999]]]]}}})"));
    savefile::SaveFile save(file());
    EXPECT_EQ(save.Read<int>("gold", -1), 7);
    EXPECT_EQ(save.Read<int64_t>("time", -1), 99999999999);
    EXPECT_EQ(save.Read<int>("wholeFloatGold", -1), 4) << "a whole number written as a float is still that number";
    const char* const badInts[] = {"bigGold", "halfGold", "wideGold"};
    for (const char* key : badInts) EXPECT_EQ(save.Read<int>(key, -1), -1) << key;
    EXPECT_EQ(save.Read<int64_t>("bigTime", -1), -1);
    // One bad element rejects the whole list: 2.5 between 1 and 3 gives the default {9}, not {1,
    // 3}.
    EXPECT_EQ(save.Read<std::vector<int>>("ids", {9}), std::vector<int>{9});
    // The valid name "Kim" is dropped along with the bad number, so a record is never half filled.
    EXPECT_EQ(save.Read<Outfit>("outfit", Outfit{}).RoleName, "") << "the default record";
    // SaveNameID 2 is valid here, but the oversized number two maps deeper still turns the whole
    // record into the default, whose ID is 0.
    EXPECT_EQ(save.Read<Outfit>("wornOutfit", Outfit{}).SaveNameID, 0);
    // Three ints, bigTime, ids and the two records make seven.
    EXPECT_EQ(logs.Count("cannot hold"), 7);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "save key ids holds a number list<int> cannot hold"));
}

}  // namespace

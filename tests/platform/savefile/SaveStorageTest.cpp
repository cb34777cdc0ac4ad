/*
 * Exercises the folder-level view of saves, where files are named relative to one root folder.
 * SaveKey, LoadKey and DeleteKey work against the stored file in a single call, while Cached hands
 * out an object whose changes stay in memory until Store. Listing and name checks are covered too,
 * so that leftovers are not shown as saves and no name reaches outside the root.
 */
#include <gtest/gtest.h>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"
#include "platform/savefile/SaveStorage.h"
#include "tests/support/GameHarness.h"

namespace {

class SaveStorageTest : public ::testing::Test {
protected:
    // Must stay declared before storage, whose initializer reads this path; members are built in
    // declaration order.
    testing_support::TempDir dir;
    savefile::SaveStorage storage{dir.path()};
    engine::LogCapture logs;
};

TEST_F(SaveStorageTest, SaveKeyMergesWithTheStoredFile) {
    ASSERT_TRUE(storage.SaveKey("GlobleData/GlobleData.es3", "globleDataId", 111));
    ASSERT_TRUE(storage.SaveKey("GlobleData/GlobleData.es3", "name", std::string("a")));
    EXPECT_EQ(storage.LoadKey<int>("GlobleData/GlobleData.es3", "globleDataId"), 111);
    EXPECT_EQ(storage.LoadKey<std::string>("GlobleData/GlobleData.es3", "name"), "a");
    EXPECT_TRUE(storage.Exists("GlobleData/GlobleData.es3"));
}

TEST_F(SaveStorageTest, DeleteKeyStoresAndDeleteFileRemoves) {
    storage.SaveKey("w/a.es3", "keep", 1);
    storage.SaveKey("w/a.es3", "drop", 2);
    ASSERT_TRUE(storage.DeleteKey("w/a.es3", "drop"));
    EXPECT_EQ(storage.LoadKey<int>("w/a.es3", "drop", -1), -1);
    EXPECT_EQ(storage.LoadKey<int>("w/a.es3", "keep"), 1);
    ASSERT_TRUE(storage.DeleteFile("w/a.es3"));
    EXPECT_FALSE(storage.Exists("w/a.es3"));
    // A missing file reads like a missing key: the caller's default.
    EXPECT_EQ(storage.LoadKey<int>("w/a.es3", "keep", -1), -1);
}

TEST_F(SaveStorageTest, CachedFileReachesStorageOnlyWhenStored) {
    storage.SaveKey("r.es3", "x", 1);
    savefile::SaveFile* cached = storage.Cached("r.es3");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->Read<int>("x"), 1);
    cached->Write("x", 2);
    // Asking again gives the same object, so the unsaved 2 is not lost to a reload.
    EXPECT_EQ(storage.Cached("r.es3"), cached);
    // LoadKey looks at the stored file and not at the cached object, hence still 1.
    EXPECT_EQ(storage.LoadKey<int>("r.es3", "x"), 1);
    ASSERT_TRUE(storage.Store("r.es3"));
    EXPECT_EQ(storage.LoadKey<int>("r.es3", "x"), 2);
    EXPECT_FALSE(storage.Store("never-cached.es3"));
}

TEST_F(SaveStorageTest, ListingShowsSavesOnly) {
    // Saved as 2 then 1, so the expected list shows sorting by name and not by creation.
    storage.SaveKey("ZafirelData/AvatarData_2.es3", "k", 1);
    storage.SaveKey("ZafirelData/AvatarData_1.es3", "k", 1);
    engine::AtomicFile::Write(dir.path() / "ZafirelData/AvatarData_3.es3.tmp~", "half");
    engine::AtomicFile::Write(dir.path() / "ZafirelData/AvatarData_4.es3.corrupt", "junk");
    std::filesystem::create_directories(dir.path() / "ZafirelData/sub");
    EXPECT_EQ(storage.ListFiles("ZafirelData"), (std::vector<std::string>{"AvatarData_1.es3", "AvatarData_2.es3"}));
    EXPECT_TRUE(storage.ListFiles("Nowhere").empty());
}

TEST_F(SaveStorageTest, NamesOutsideTheFolderAreRefused) {
    // The third name goes into a, back to the root, then one level above it, so checking just the
    // start of a name would not catch it.
    for (const char* name : {"../escape.es3", "/abs.es3", "a/../../b.es3", ""}) {
        EXPECT_FALSE(storage.SaveKey(name, "k", 1)) << name;
        EXPECT_EQ(storage.LoadKey<int>(name, "k", 5), 5) << name;
        EXPECT_EQ(storage.Cached(name), nullptr) << name;
        EXPECT_FALSE(storage.Exists(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escape.es3"));
    EXPECT_TRUE(logs.Contains("refused"));
}

}  // namespace

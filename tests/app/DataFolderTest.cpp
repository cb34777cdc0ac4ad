/*
 * Checks that preparing a data folder creates missing directories without leaving files in them,
 * and that an unusable folder is refused with a one-line error giving its path and the system's
 * reason.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/DataFolder.h"
#include "platform/engine/AtomicFile.h"
#include "tests/support/GameHarness.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFolderTest, ANewFolderIsMadeAndLeftEmpty) {
    testing_support::TempDir dir;
    std::string error;
    ASSERT_TRUE(app::PrepareDataFolder(dir.path() / "a" / "b", error)) << error;
    EXPECT_TRUE(fs::is_directory(dir.path() / "a" / "b"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "a" / "b")) << "the write check leaves nothing behind";
}

// Each case: a folder the game could not save into; the error names it.
TEST(DataFolderTest, AFolderThatCannotTakeSavesIsRefusedByName) {
    testing_support::TempDir dir;
    // A regular file serves two cases: as the parent of the wanted folder, and as the folder
    // itself.
    ASSERT_TRUE(engine::AtomicFile::Write(dir.path() / "plain", "x"));
    struct Case {
        fs::path folder;
        const char* why;
    };
    // The second reason is cut to "irectory" so that it matches wording such as "Not a directory"
    // and "Is a directory" alike.
    std::vector<Case> cases = {{dir.path() / "plain" / "data", "Not a directory"}, {dir.path() / "plain", "irectory"}};
    // Permissions do not bind the superuser, so the read-only case needs an
    // ordinary user.
    if (::geteuid() != 0) {
        // Mode 0555 allows listing and entering but no new entries, so the folder exists yet
        // cannot take a file.
        fs::create_directory(dir.path() / "readonly");
        ::chmod((dir.path() / "readonly").c_str(), 0555);
        cases.push_back({dir.path() / "readonly", "Permission denied"});
    }
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::PrepareDataFolder(c.folder, error)) << c.folder;
        EXPECT_NE(error.find("cannot write the data folder " + c.folder.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
    ::chmod((dir.path() / "readonly").c_str(), 0755);
}

}  // namespace

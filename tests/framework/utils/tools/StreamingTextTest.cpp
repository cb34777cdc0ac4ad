/*
 * Reads a text file below a given root folder, then checks that paths which cannot be read give
 * empty text and an error line.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "framework/utils/Tools.h"
#include "platform/engine/Log.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(StreamingTextTest, ReadsInsideTheFolderAndLogsWhatItCannot) {
    testing_support::TempDir root;
    std::filesystem::create_directories(root.path() / "SpineDressJson");
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read.
    std::ofstream(root.path() / "SpineDressJson" / "SpineFileList") << "{\"fileList\":[]}";
    EXPECT_EQ(TZ::Tools::GetTextForStreamingAssets("/SpineDressJson/SpineFileList", root.path()), "{\"fileList\":[]}");
    engine::LogCapture logs;
    for (const char* path : {"/SpineDressJson/missing", "/../outside", "/SpineDressJson/../../etc/passwd"}) {
        EXPECT_EQ(TZ::Tools::GetTextForStreamingAssets(path, root.path()), "") << path;
        // The log repeats the path as it was passed, without the root.
        EXPECT_TRUE(logs.Contains(std::string("error : ") + path)) << path;
    }
}

}  // namespace

/*
 * Tests digests of bytes in memory, digests of files and folders on disk, and the folder listing.
 * HexOf gives the one-shot digest as text; it is checked against fixed digests and then serves as
 * the expected value in the chunked, file and folder tests. Tests that touch the disk derive from
 * TempFolderTest, so each one works in its own folder.
 */
#include "framework/utils/halvex/MD5Helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "framework/utils/halvex/CErrCode.h"
#include "framework/utils/halvex/DirFileHelper.h"
#include "framework/utils/halvex/Md5.h"

namespace {

namespace fs = std::filesystem;
using Halvex::Base::ErrCode::CErrCode;
using Halvex::Base::FileAPI::DirFileHelper;
using Halvex::Base::MD5API::Md5;
using Halvex::Base::MD5API::MD5Helper;

// The span points into the caller's text without copying it, so that text must outlive every use
// of the span.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string HexOf(std::string_view text) {
    return MD5Helper::FormatMD5(MD5Helper::CreateMD5(Bytes(text)));
}

TEST(MD5HelperTest, RfcTestSuite) {
    // The lengths matter as much as the letters: 62 characters leave no room for the padding in
    // the first 64-byte block, and 80 characters fill more than one block.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : cases) {
        EXPECT_EQ(HexOf(text), hex) << '"' << text << '"';
    }
}

TEST(MD5HelperTest, ChunkedUpdatesMatchOneShot) {
    std::string text;
    // A thousand bytes make 15 full 64-byte blocks and a rest of 40, so both whole blocks and a
    // partial tail are hashed.
    for (int i = 0; i < 1000; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
    // MD5 works on 64-byte blocks and keeps the last 8 bytes of the final one for the length, so
    // the sizes sit around 56 and 64, where buffering mistakes would show.
    for (std::size_t chunk : {1u, 7u, 55u, 56u, 63u, 64u, 65u, 200u}) {
        Md5 md5;
        for (std::size_t at = 0; at < text.size(); at += chunk) {
            // substr cuts the last piece to what is left: with chunks of 7 it holds 6 bytes, from
            // 994 to 999.
            md5.Update(Bytes(std::string_view(text).substr(at, chunk)));
        }
        const Md5::Digest digest = md5.Finish();
        EXPECT_EQ(MD5Helper::FormatMD5(digest), HexOf(text)) << chunk;
    }
}

TEST(MD5HelperTest, FormatIsLowerCaseHexWithoutSeparators) {
    // The byte 0x0f must give "0f"; dropping its leading zero would shorten the digest text.
    const std::uint8_t bytes[] = {0x00, 0x0f, 0xab, 0xff};
    EXPECT_EQ(MD5Helper::FormatMD5(bytes), "000fabff");
    EXPECT_EQ(MD5Helper::FormatMD5({}), "");
}

// A fresh folder under the system temp dir, removed after each test.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device device;
        // Random numbers in the name keep test processes that run at the same time out of each
        // other's folders.
        root_ = fs::temp_directory_path() / ("halvex_test_" + std::to_string(device()) + std::to_string(device()));
        fs::create_directories(root_);
    }
    void TearDown() override {
        // With an error code argument remove_all reports a failure instead of throwing, so a file
        // that cannot be deleted does not fail the test.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path Write(const fs::path& relative, std::string_view content) const {
        const fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the content is on
        // disk before the path is returned. Binary mode keeps line ends from being translated,
        // which would change a digest.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    fs::path root_;
};

using BuildFileMd5Test = TempFolderTest;

TEST_F(BuildFileMd5Test, HashesTheWholeFile) {
    std::string digest = "stale";
    EXPECT_EQ(MD5Helper::BuildFileMd5(Write("abc.bin", "abc").string(), digest), 0);
    EXPECT_EQ(digest, "900150983cd24fb0d6963f7d28e17f72");

    // Large enough that a reader working in moderate blocks has to go round its loop more than
    // once.
    const std::string big(200000, 'z');
    EXPECT_EQ(MD5Helper::BuildFileMd5(Write("big.bin", big).string(), digest), 0);
    EXPECT_EQ(digest, HexOf(big));
}

TEST_F(BuildFileMd5Test, FailureCodes) {
    std::string digest = "stale";
    EXPECT_EQ(MD5Helper::BuildFileMd5("", digest), CErrCode::ERR_BASE_MD5_DIRECTORY_PARAMETER_ERROR);
    // A failed call clears the digest, so a caller cannot mistake the previous one for a result.
    EXPECT_EQ(digest, "");
    digest = "stale";
    EXPECT_EQ(MD5Helper::BuildFileMd5((root_ / "missing").string(), digest), CErrCode::ERR_ASSET_FILE_NOT_FOUND);
    EXPECT_EQ(digest, "");
    // A folder given as a file is reported in the same way as a missing file.
    EXPECT_EQ(MD5Helper::BuildFileMd5(root_.string(), digest), CErrCode::ERR_ASSET_FILE_NOT_FOUND);
}

using BuildDirectoryMd5Test = TempFolderTest;

TEST_F(BuildDirectoryMd5Test, DoesNotDependOnCreationOrder) {
    const std::vector<std::pair<std::string, std::string>> files{
        {"a.txt", "alpha"}, {"b.txt", "beta"}, {"m/c.txt", "gamma"}, {"z.txt", "zeta"}};
    for (const auto& [name, content] : files) {
        Write(fs::path("first") / name, content);
    }
    // Writing the same files backwards gives the file system a chance to list them in another
    // order.
    for (auto it = files.rbegin(); it != files.rend(); ++it) {
        Write(fs::path("second") / it->first, it->second);
    }
    std::string first;
    std::string second;
    ASSERT_EQ(MD5Helper::BuildDirectoryMd5((root_ / "first").string(), first), 0);
    ASSERT_EQ(MD5Helper::BuildDirectoryMd5((root_ / "second").string(), second), 0);
    // The parent folders have different names, so equal digests also show that the folder's own
    // path is not hashed. By the formula below file names decide only the order: renaming a.txt to
    // aa.txt would leave the digest unchanged.
    EXPECT_EQ(first, second);
    // File digests joined in name order, then hashed as text.
    EXPECT_EQ(first, HexOf(HexOf("alpha") + HexOf("beta") + HexOf("gamma") + HexOf("zeta")));
}

TEST_F(BuildDirectoryMd5Test, FailureCodesAndEmptyFolder) {
    std::string digest = "stale";
    EXPECT_EQ(MD5Helper::BuildDirectoryMd5("", digest), CErrCode::ERR_BASE_MD5_DIRECTORY_PARAMETER_ERROR);
    EXPECT_EQ(digest, "");
    EXPECT_EQ(MD5Helper::BuildDirectoryMd5((root_ / "missing").string(), digest), CErrCode::ERR_ASSET_FOLDER_NOTEXIST);
    // An empty folder is no error: there are no file digests to join, so the result is the digest
    // of the empty text.
    EXPECT_EQ(MD5Helper::BuildDirectoryMd5(root_.string(), digest), 0);
    EXPECT_EQ(digest, HexOf(""));
}

using GetFileNamesTest = TempFolderTest;

TEST_F(GetFileNamesTest, MatchesThePatternAtTheAskedDepth) {
    Write("one.txt", "1");
    Write("two.log", "2");
    Write("ab.txt", "3");
    Write("deep/er/three.txt", "4");
    struct Case {
        const char* pattern;
        bool subfolders;
        std::vector<fs::path> names;
    };
    const Case cases[] = {
        {"*", false, {"ab.txt", "one.txt", "two.log"}},
        {"*.txt", false, {"ab.txt", "one.txt"}},
        {"*.txt", true, {"ab.txt", "deep/er/three.txt", "one.txt"}},
        {"??.txt", true, {"ab.txt"}},
        {"t*", true, {"deep/er/three.txt", "two.log"}},
        {"*.none", true, {}},
    };
    for (const Case& c : cases) {
        // The old entry must be gone afterwards, even for "*.none", where nothing matches and the
        // call still succeeds.
        std::vector<std::string> names{"stale"};
        ASSERT_EQ(DirFileHelper::GetFileNames(root_.string(), c.pattern, c.subfolders, names), 0) << c.pattern;
        std::vector<std::string> expected;
        for (const fs::path& name : c.names) {
            expected.push_back((root_ / name).string());
        }
        // The order of the listing is not part of what is tested, so the names are sorted before
        // comparing.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, expected) << c.pattern << " " << c.subfolders;
    }
}

TEST_F(GetFileNamesTest, FailureCodes) {
    const fs::path file = Write("plain.txt", "x");
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(DirFileHelper::GetFileNames("", "*", true, names), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(DirFileHelper::GetFileNames((root_ / "missing").string(), "*", true, names),
              CErrCode::ERR_ASSET_FOLDER_NOTEXIST);
    // A path to a plain file counts as a folder that does not exist.
    EXPECT_EQ(DirFileHelper::GetFileNames(file.string(), "*", true, names), CErrCode::ERR_ASSET_FOLDER_NOTEXIST);
}

}  // namespace

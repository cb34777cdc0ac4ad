/*
 * Hashes bytes, files and folder trees with MD5 and writes digests as hex text. A file is fed to
 * Md5 in chunks; a folder is listed through DirFileHelper, each file is hashed, and the joined hex
 * texts are hashed again. Output strings are cleared first, so they stay empty on failure.
 */
#include "framework/utils/halvex/MD5Helper.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "framework/utils/halvex/CErrCode.h"
#include "framework/utils/halvex/DirFileHelper.h"
#include "framework/utils/halvex/Md5.h"

namespace Halvex::Base::MD5API {

using ErrCode::CErrCode;

namespace {

// Only a view: the text must outlive the returned span.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::array<std::uint8_t, 16> MD5Helper::CreateMD5(std::span<const std::uint8_t> data) {
    Md5 md5;
    md5.Update(data);
    return md5.Finish();
}

std::string MD5Helper::FormatMD5(std::span<const std::uint8_t> data) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(data.size() * 2);
    for (std::uint8_t byte : data) {
        // High half first, so the byte 0x4f becomes "4f".
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0f];
    }
    return text;
}

int MD5Helper::BuildFileMd5(std::string_view filename, std::string& filemd5) {
    filemd5.clear();
    if (filename.empty()) {
        return CErrCode::ERR_BASE_MD5_DIRECTORY_PARAMETER_ERROR;
    }
    const std::filesystem::path path(filename);
    std::error_code error;
    // Some platforms let a folder be opened as a stream, so it is turned away beforehand.
    if (std::filesystem::is_directory(path, error)) {
        return CErrCode::ERR_ASSET_FILE_NOT_FOUND;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return CErrCode::ERR_ASSET_FILE_NOT_FOUND;
    }
    Md5 md5;
    std::vector<char> chunk(64 * 1024);
    while (file) {
        file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read is usually short and ends the loop, so its gcount bytes must be hashed
        // here: 100000 bytes arrive as 65536 and 34464.
        md5.Update(Bytes(std::string_view(chunk.data(), static_cast<std::size_t>(file.gcount()))));
    }
    // Separates a read failure from the normal end of the file.
    if (file.bad()) {
        return CErrCode::ERR_ASSET_FILE_NOT_FOUND;
    }
    const Md5::Digest digest = md5.Finish();
    filemd5 = FormatMD5(digest);
    return 0;
}

int MD5Helper::BuildDirectoryMd5(std::string_view dirPath, std::string& dirMD5) {
    dirMD5.clear();
    if (dirPath.empty()) {
        return CErrCode::ERR_BASE_MD5_DIRECTORY_PARAMETER_ERROR;
    }
    std::vector<std::string> files;
    const int code = FileAPI::DirFileHelper::GetFileNames(dirPath, "*", true, files);
    if (code != 0) {
        return code;
    }
    std::sort(files.begin(), files.end());
    std::string joined;
    for (const std::string& file : files) {
        std::string digest;
        if (BuildFileMd5(file, digest) == 0) {
            joined += digest;
        }
    }
    // Names are not hashed, only contents in path order. A folder without files gives the digest
    // of empty text.
    const std::array<std::uint8_t, 16> digest = CreateMD5(Bytes(joined));
    dirMD5 = FormatMD5(digest);
    return 0;
}

}  // namespace Halvex::Base::MD5API

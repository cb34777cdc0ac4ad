#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Halvex::Base::MD5API {

// MD5 digests of bytes, files and whole folders, as lower-case hex text.
class MD5Helper {
public:
    static std::array<std::uint8_t, 16> CreateMD5(std::span<const std::uint8_t> data);
    static std::string FormatMD5(std::span<const std::uint8_t> data);
    static int BuildFileMd5(std::string_view filename, std::string& filemd5);
    // Digest of the concatenated file digests, files taken in name order so
    // the result does not depend on the order the file system lists them.
    static int BuildDirectoryMd5(std::string_view dirPath, std::string& dirMD5);
};

}  // namespace Halvex::Base::MD5API

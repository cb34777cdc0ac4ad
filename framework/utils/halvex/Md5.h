#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Halvex::Base::MD5API {

// Incremental MD5 (RFC 1321), so large files are hashed without being held whole.
class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    void Update(std::span<const std::uint8_t> data);
    // Pads, finishes and returns the digest; the object is then spent.
    Digest Finish();

private:
    void Transform(const std::uint8_t* block);

    std::array<std::uint32_t, 4> state_{0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
    std::array<std::uint8_t, 64> pending_{};
    std::uint64_t length_ = 0;  // bytes seen
};

}  // namespace Halvex::Base::MD5API

#pragma once

#include <cstdint>

namespace Halvex::Base::Bit {

// Single-bit operations; bits are numbered from 0, the least significant.
// An index outside the type's width is refused and leaves the value as it was.
class BitHelper {
public:
    static bool BitCheck(std::uint8_t data, int nBit);
    static bool BitCheck(std::int16_t data, int nBit);
    static bool BitCheck(std::int32_t data, int nBit);
    static bool BitCheck(std::int64_t data, int nBit);
    static bool BitCheck(std::uint16_t data, int nBit);
    static bool BitCheck(std::uint32_t data, int nBit);
    static bool BitCheck(std::uint64_t data, int nBit);

    static int BitSetN(std::uint8_t& data, int nBit);
    static int BitSetN(std::int16_t& data, int nBit);
    static int BitSetN(std::int32_t& data, int nBit);
    static int BitSetN(std::int64_t& data, int nBit);
    static int BitSetN(std::uint16_t& data, int nBit);
    static int BitSetN(std::uint32_t& data, int nBit);
    static int BitSetN(std::uint64_t& data, int nBit);

    static int BitResetN(std::uint8_t& data, int nBit);
    static int BitResetN(std::int16_t& data, int nBit);
    static int BitResetN(std::int32_t& data, int nBit);
    static int BitResetN(std::int64_t& data, int nBit);
    static int BitResetN(std::uint16_t& data, int nBit);
    static int BitResetN(std::uint32_t& data, int nBit);
    static int BitResetN(std::uint64_t& data, int nBit);
};

}  // namespace Halvex::Base::Bit

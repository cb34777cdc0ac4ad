/*
 * Tests, sets and clears single bits in integers of 8 to 64 bits. The public overloads only fix
 * the type and forward to two templates that share one range check and one mask. Bit 0 is the
 * lowest. An index outside the type tests as false; on a write it returns an error code and leaves
 * the value unchanged.
 */
#include "framework/utils/halvex/BitHelper.h"

#include <type_traits>

#include "framework/utils/halvex/CErrCode.h"

namespace Halvex::Base::Bit {

namespace {

// The limit follows the width of T: 0 to 7 for uint8_t, 0 to 63 for int64_t. This has to pass
// before Mask is called, because a shift by a negative count or by the full width is undefined.
template <class T>
bool InRange(int nBit) {
    return nBit >= 0 && nBit < static_cast<int>(sizeof(T) * 8);
}

// Bits are worked on in the unsigned twin so the sign bit is an ordinary bit.
template <class T>
std::make_unsigned_t<T> Mask(int nBit) {
    // The 1 already has the unsigned type, so bit 40 of a 64-bit value can be reached. Narrow
    // types are promoted to int by the shift, and the outer cast brings them back: bit 15 of an
    // int16_t gives 0x8000.
    return static_cast<std::make_unsigned_t<T>>(std::make_unsigned_t<T>{1} << nBit);
}

template <class T>
bool Check(T data, int nBit) {
    return InRange<T>(nBit) && (static_cast<std::make_unsigned_t<T>>(data) & Mask<T>(nBit)) != 0;
}

template <class T>
int Write(T& data, int nBit, bool on) {
    if (!InRange<T>(nBit)) {
        return ErrCode::CErrCode::ERR_BASE_BIT_PARAMETER_ERROR;
    }
    const auto bits = static_cast<std::make_unsigned_t<T>>(data);
    const auto mask = Mask<T>(nBit);
    // ~mask is an int for narrow types, so it is cut back to their width. With data 0x0F and nBit
    // 1 the mask is 0x02: clearing gives 0x0D, setting leaves 0x0F.
    data = static_cast<T>(on ? (bits | mask) : (bits & static_cast<std::make_unsigned_t<T>>(~mask)));
    return 0;
}

}  // namespace

// clang-format off
bool BitHelper::BitCheck(std::uint8_t data, int nBit) { return Check(data, nBit); }
bool BitHelper::BitCheck(std::int16_t data, int nBit) { return Check(data, nBit); }
bool BitHelper::BitCheck(std::int32_t data, int nBit) { return Check(data, nBit); }
bool BitHelper::BitCheck(std::int64_t data, int nBit) { return Check(data, nBit); }
bool BitHelper::BitCheck(std::uint16_t data, int nBit) { return Check(data, nBit); }
bool BitHelper::BitCheck(std::uint32_t data, int nBit) { return Check(data, nBit); }
bool BitHelper::BitCheck(std::uint64_t data, int nBit) { return Check(data, nBit); }

int BitHelper::BitSetN(std::uint8_t& data, int nBit) { return Write(data, nBit, true); }
int BitHelper::BitSetN(std::int16_t& data, int nBit) { return Write(data, nBit, true); }
int BitHelper::BitSetN(std::int32_t& data, int nBit) { return Write(data, nBit, true); }
int BitHelper::BitSetN(std::int64_t& data, int nBit) { return Write(data, nBit, true); }
int BitHelper::BitSetN(std::uint16_t& data, int nBit) { return Write(data, nBit, true); }
int BitHelper::BitSetN(std::uint32_t& data, int nBit) { return Write(data, nBit, true); }
int BitHelper::BitSetN(std::uint64_t& data, int nBit) { return Write(data, nBit, true); }

int BitHelper::BitResetN(std::uint8_t& data, int nBit) { return Write(data, nBit, false); }
int BitHelper::BitResetN(std::int16_t& data, int nBit) { return Write(data, nBit, false); }
int BitHelper::BitResetN(std::int32_t& data, int nBit) { return Write(data, nBit, false); }
int BitHelper::BitResetN(std::int64_t& data, int nBit) { return Write(data, nBit, false); }
int BitHelper::BitResetN(std::uint16_t& data, int nBit) { return Write(data, nBit, false); }
int BitHelper::BitResetN(std::uint32_t& data, int nBit) { return Write(data, nBit, false); }
int BitHelper::BitResetN(std::uint64_t& data, int nBit) { return Write(data, nBit, false); }
// clang-format on

}  // namespace Halvex::Base::Bit

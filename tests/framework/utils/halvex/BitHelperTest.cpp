/*
 * Runs the bit set, check and reset helpers over signed and unsigned integers of 8 to 64 bits,
 * then repeats the edge cases on a plain byte with literal numbers.
 */
#include "framework/utils/halvex/BitHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "framework/utils/halvex/CErrCode.h"

namespace {

using Halvex::Base::Bit::BitHelper;
using Halvex::Base::ErrCode::CErrCode;

template <class T>
class BitHelperTest : public ::testing::Test {
protected:
    static constexpr int kWidth = static_cast<int>(sizeof(T) * 8);
};
using BitTypes = ::testing::Types<std::uint8_t, std::int16_t, std::int32_t, std::int64_t, std::uint16_t,
                                  std::uint32_t, std::uint64_t>;
TYPED_TEST_SUITE(BitHelperTest, BitTypes);

TYPED_TEST(BitHelperTest, SetsChecksAndResetsEveryBit) {
    using T = TypeParam;
    for (int bit = 0; bit < TestFixture::kWidth; ++bit) {
        T data = 0;
        ASSERT_EQ(BitHelper::BitSetN(data, bit), 0) << bit;
        // Checking the other positions as well catches a set that touches a neighbour, or a shift
        // done in a type too narrow for bits 32 to 63.
        for (int other = 0; other < TestFixture::kWidth; ++other) {
            EXPECT_EQ(BitHelper::BitCheck(data, other), other == bit) << bit << " " << other;
        }
        ASSERT_EQ(BitHelper::BitResetN(data, bit), 0) << bit;
        EXPECT_EQ(data, T{0}) << bit;
    }
}

TYPED_TEST(BitHelperTest, TopBitIsTheSignBitOfSignedTypes) {
    using T = TypeParam;
    T data = 0;
    ASSERT_EQ(BitHelper::BitSetN(data, TestFixture::kWidth - 1), 0);
    if constexpr (std::is_signed_v<T>) {
        EXPECT_EQ(data, std::numeric_limits<T>::min());
    } else {
        // For a byte this is 255 / 2 + 1 = 128, the value with just bit 7 set.
        EXPECT_EQ(data, static_cast<T>(std::numeric_limits<T>::max() / 2 + 1));
    }
    T all = static_cast<T>(~T{0});
    ASSERT_EQ(BitHelper::BitResetN(all, 0), 0);
    // The cast is needed because ~ promotes narrow types to int; for a byte the result is 254.
    EXPECT_EQ(all, static_cast<T>(~T{1}));
}

TYPED_TEST(BitHelperTest, RefusesIndexesOutsideTheWidth) {
    using T = TypeParam;
    // The width itself is the first index too far, so a byte accepts 0 to 7 and refuses 8.
    for (int bit : {-1, TestFixture::kWidth, 1000}) {
        T data = 5;
        EXPECT_EQ(BitHelper::BitSetN(data, bit), CErrCode::ERR_BASE_BIT_PARAMETER_ERROR) << bit;
        EXPECT_EQ(BitHelper::BitResetN(data, bit), CErrCode::ERR_BASE_BIT_PARAMETER_ERROR) << bit;
        EXPECT_EQ(data, T{5}) << bit;
        // The data has all bits set, so false can come only from the refused index and not from a
        // clear bit.
        EXPECT_FALSE(BitHelper::BitCheck(static_cast<T>(~T{0}), bit)) << bit;
    }
}

TEST(BitHelperByteTest, SetsTheTopBitOfAByte) {
    std::uint8_t data = 0;
    EXPECT_EQ(BitHelper::BitSetN(data, 7), 0);
    EXPECT_EQ(data, 128);
    data = 0;
    EXPECT_EQ(BitHelper::BitSetN(data, 8), CErrCode::ERR_BASE_BIT_PARAMETER_ERROR);
    EXPECT_EQ(data, 0);
    EXPECT_FALSE(BitHelper::BitCheck(std::uint8_t{255}, -1));
}

}  // namespace

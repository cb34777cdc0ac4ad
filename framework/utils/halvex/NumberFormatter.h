#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Base::Str {

// Short number texts: unit signs for large counts and byte sizes.
class NumberFormatter {
public:
    static constexpr std::array<std::string_view, 6> unitArray{"B", "KB", "MB", "GB", "TB", "PB"};

    // Divides num by the powers of ten in divitionPosition while the integer
    // part keeps at least integerCount digits, then appends the sign of the
    // last division kept. Bad arguments give the empty text.
    static std::string BriefNumber(std::int64_t num, const std::vector<int>& divitionPosition,
                                   const std::vector<std::string>& divitionSign, int integerCount,
                                   int decimalPointCount);

    static double Pow(double baseNum, int exponent);

    static std::string ToBytesString(std::int32_t num);
    static std::string ToBytesString(std::int64_t num);
    static std::string ToBytesString(std::uint32_t num);
    static std::string ToBytesString(std::uint64_t num);
};

}  // namespace Halvex::Base::Str

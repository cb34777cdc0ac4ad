/*
 * Shortens numbers for display, either with the caller's own signs at chosen powers of ten or as
 * byte sizes in steps of 1024. Both ways scale a double down first and leave rounding and printing
 * to DecimalDigits.
 */
#include "framework/utils/halvex/NumberFormatter.h"

#include <cmath>

#include "framework/utils/halvex/DecimalDigits.h"

namespace Halvex::Base::Str {

namespace {

// Sizes that would read 1000 at three significant digits belong to the next unit.
constexpr double kNextUnitAt = 999.5;

int DecimalDigitCount(double value) {
    auto whole = static_cast<std::uint64_t>(std::fabs(value));
    int digits = 1;
    // Zero counts as one digit.
    while (whole >= 10) {
        whole /= 10;
        ++digits;
    }
    return digits;
}

// The platform's general format with three significant digits: plain digits
// for exponents from -5 to 2, otherwise d.ddE+XX; trailing zeros dropped.
std::string GeneralThreeDigits(double value) {
    DecimalDigits digits = DecimalDigits::Exact(value);
    digits.RoundToSignificant(3);
    // The exponent is read after rounding, because a carry can raise it: 9.996 becomes 10.
    if (digits.IsZero() || (digits.Exponent() >= -5 && digits.Exponent() < 3)) {
        return digits.Plain();
    }
    return digits.Scientific();
}

std::string BytesText(double size) {
    std::size_t unit = 0;
    // 1047552 bytes divide to 1023, which is still too large, then to about 0.999 of the third
    // unit. The second condition keeps the index inside unitArray.
    while (size >= kNextUnitAt && unit + 1 < NumberFormatter::unitArray.size()) {
        size /= 1024;
        ++unit;
    }
    // Only the largest unit can still be this big: whole units then.
    std::string text = size >= kNextUnitAt ? std::to_string(static_cast<std::uint64_t>(size)) : GeneralThreeDigits(size);
    text += NumberFormatter::unitArray[unit];
    return text;
}

bool PositionsIncrease(const std::vector<int>& positions) {
    if (positions.empty() || positions.front() < 0) {
        return false;
    }
    // Strict growth keeps each later step in BriefNumber positive.
    for (std::size_t i = 1; i < positions.size(); ++i) {
        if (positions[i] <= positions[i - 1]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string NumberFormatter::BriefNumber(std::int64_t num, const std::vector<int>& divitionPosition,
                                         const std::vector<std::string>& divitionSign, int integerCount,
                                         int decimalPointCount) {
    // An empty position list is refused here too, so front() below has an element to return.
    if (decimalPointCount < 0 || integerCount <= 0 || divitionPosition.size() != divitionSign.size() ||
        !PositionsIncrease(divitionPosition)) {
        return {};
    }
    auto value = static_cast<double>(num);
    std::size_t level = 0;
    int step = divitionPosition.front();
    for (std::size_t i = 0;; ++i) {
        const double divisor = Pow(10, step);
        if (value < divisor) {
            break;
        }
        const double candidate = value / divisor;
        // A level is taken only if enough integer digits remain. With positions 3 and 6 and
        // integerCount 2, 12345 becomes 12.345 and takes the first sign, while 5000 would leave
        // one digit and stays whole.
        if (DecimalDigitCount(std::nearbyint(candidate)) < integerCount) {
            break;
        }
        value = candidate;
        // One-based, so that 0 can mean no sign.
        level = i + 1;
        if (i + 1 == divitionPosition.size()) {
            break;
        }
        // The value is already divided by the earlier power, so only the difference is still to be
        // applied: 3 for positions 3 and 6.
        step = divitionPosition[i + 1] - divitionPosition[i];
    }
    // Written with decimalPointCount decimals, then trailing zeros and point dropped.
    DecimalDigits digits = DecimalDigits::Exact(value);
    digits.RoundToDecimals(decimalPointCount);
    std::string text = digits.Plain();
    if (level >= 1) {
        text += divitionSign[level - 1];
    }
    return text;
}

double NumberFormatter::Pow(double baseNum, int exponent) {
    // BriefNumber divides by this result, and its position check keeps the exponent from being
    // negative and the divisor from being 0.
    if (baseNum < 0 || exponent < 0) {
        return 0;
    }
    double product = 1;
    for (int i = 0; i < exponent; ++i) {
        product *= baseNum;
    }
    return product;
}

std::string NumberFormatter::ToBytesString(std::int32_t num) {
    return BytesText(static_cast<double>(num));
}

std::string NumberFormatter::ToBytesString(std::int64_t num) {
    return BytesText(static_cast<double>(num));
}

std::string NumberFormatter::ToBytesString(std::uint32_t num) {
    return BytesText(static_cast<double>(num));
}

// Above 2^53 the conversion to double may round, far below the three digits normally shown.
std::string NumberFormatter::ToBytesString(std::uint64_t num) {
    return BytesText(static_cast<double>(num));
}

}  // namespace Halvex::Base::Str

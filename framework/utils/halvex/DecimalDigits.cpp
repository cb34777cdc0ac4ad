/*
 * Expands a double into its full decimal digits once, then rounds and prints the digit string, so
 * no binary rounding slips in later. A value is a sign, digits without outer zeros and the power
 * of ten of the first digit: 2.5 is "25" with exponent 0. Both rounding calls change the object in
 * place, so round only once from Exact: 149 cut to two digits and then to one gives 200, while
 * going straight to one gives 100.
 */
#include "framework/utils/halvex/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace Halvex::Base::Str {

namespace {

// Every finite double's decimal expansion ends within this many decimals.
constexpr int kExactDecimals = 1075;

}  // namespace

// Zero, infinities and NaN all return the empty digit string, which prints as zero.
DecimalDigits DecimalDigits::Exact(double value) {
    DecimalDigits number;
    if (!std::isfinite(value) || value == 0) {
        return number;
    }
    number.negative_ = value < 0;
    // The extra 320 characters hold the point and the integer part, which has at most 309 digits
    // for a double.
    std::string text(kExactDecimals + 320, '\0');
    const auto [stop, error] =
        std::to_chars(text.data(), text.data() + text.size(), std::fabs(value), std::chars_format::fixed, kExactDecimals);
    if (error != std::errc{}) {
        return {};
    }
    text.resize(static_cast<std::size_t>(stop - text.data()));
    const std::size_t point = text.find('.');
    const int integerDigits = static_cast<int>(point);
    text.erase(point, 1);
    const std::size_t first = text.find_first_not_of('0');
    const std::size_t last = text.find_last_not_of('0');
    number.digits_ = text.substr(first, last - first + 1);
    // For 0.25 the text without its point starts "025", so first is 1 and the exponent is 1 - 1 -
    // 1 = -1.
    number.exponent_ = integerDigits - 1 - static_cast<int>(first);
    return number;
}

void DecimalDigits::RoundToSignificant(int count) {
    KeepDigits(count);
}

void DecimalDigits::RoundToDecimals(int count) {
    // The exponent plus one is the number of integer digits, negative or zero for small fractions.
    // 12.345 to two decimals keeps 1 + 1 + 2 = 4 digits.
    KeepDigits(exponent_ + 1 + count);
}

void DecimalDigits::KeepDigits(int count) {
    if (IsZero() || count >= static_cast<int>(digits_.size())) {
        return;
    }
    // The value is below a tenth of the last kept place, so it cannot round up and becomes zero.
    if (count < 0) {
        digits_.clear();
        return;
    }
    const bool up = digits_[static_cast<std::size_t>(count)] >= '5';
    digits_.resize(static_cast<std::size_t>(count));
    if (up) {
        int i = count - 1;
        while (i >= 0 && digits_[static_cast<std::size_t>(i)] == '9') {
            digits_[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits_[static_cast<std::size_t>(i)];
        } else {
            // Every kept digit was a nine, or none was kept. 9996 to three digits turns "999" into
            // "000", then "1000" with exponent 4, and the trim below leaves "1", which is 10000.
            digits_.insert(digits_.begin(), '1');
            ++exponent_;
        }
    }
    const std::size_t last = digits_.find_last_not_of('0');
    digits_.resize(last == std::string::npos ? 0 : last + 1);
}

std::string DecimalDigits::Plain() const {
    if (IsZero()) {
        return "0";
    }
    std::string text = negative_ ? "-" : "";
    if (exponent_ < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent_ - 1), '0');
        text += digits_;
        return text;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent_) + 1;
    // Zeros trimmed from the integer part are put back: 1200 is stored as "12" with exponent 3.
    if (digits_.size() <= integerDigits) {
        text += digits_;
        text.append(integerDigits - digits_.size(), '0');
        return text;
    }
    text += digits_.substr(0, integerDigits);
    text += '.';
    text += digits_.substr(integerDigits);
    return text;
}

std::string DecimalDigits::Scientific() const {
    if (IsZero()) {
        return "0E+00";
    }
    std::string text = negative_ ? "-" : "";
    text += digits_.front();
    if (digits_.size() > 1) {
        text += '.';
        text += digits_.substr(1);
    }
    text += exponent_ < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent_);
    if (magnitude < 10) {
        text += '0';
    }
    text += std::to_string(magnitude);
    return text;
}

}  // namespace Halvex::Base::Str

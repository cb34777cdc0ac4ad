#pragma once

#include <string>

namespace Halvex::Base::Str {

// The exact decimal digits of a double, rounded half away from zero the way
// the game's number texts have always rounded (2.5 to one digit is 3, not 2).
class DecimalDigits {
public:
    static DecimalDigits Exact(double value);

    void RoundToSignificant(int count);
    void RoundToDecimals(int count);

    bool IsZero() const { return digits_.empty(); }
    // Power of ten of the first digit.
    int Exponent() const { return exponent_; }

    // Plain digits with a point where needed, no trailing zeros after it.
    std::string Plain() const;
    // d.ddE+XX with at least two exponent digits.
    std::string Scientific() const;

private:
    void KeepDigits(int count);

    bool negative_ = false;
    std::string digits_;  // no leading or trailing zeros; empty for zero
    int exponent_ = 0;
};

}  // namespace Halvex::Base::Str

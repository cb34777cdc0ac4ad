#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TZ {

// A whole number of any size, held as its decimal text. The settings store
// keeps big values this way; nothing in the game does arithmetic on them.
class BigInteger {
public:
    BigInteger() = default;
    BigInteger(int64_t value) : text_(std::to_string(value)) {}  // NOLINT: numbers convert freely

    // Nullable: none unless the text is an optional sign and decimal digits
    // (blanks around it allowed).
    static std::optional<BigInteger> Parse(std::string_view text);

    const std::string& ToString() const { return text_; }
    bool operator==(const BigInteger&) const = default;

private:
    std::string text_ = "0";  // canonical: no "+", no leading zeros, no "-0"
};

}  // namespace TZ

/*
 * Reduces text to one canonical decimal form, so that comparing two values can be plain text
 * comparison. Blanks go first, then one sign, then leading zeros: " -007 " becomes "-7".
 */
#include "framework/save/BigInteger.h"

#include <algorithm>

namespace TZ {

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // For "000" the search finds nothing, and size() - 1 keeps the last zero.
    const size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    const std::string_view digits = text.substr(first);
    BigInteger value;
    value.text_.clear();
    // Zero takes no sign, so "-0" equals "0".
    if (negative && digits != "0") value.text_.push_back('-');
    value.text_.append(digits);
    return value;
}

}  // namespace TZ

#pragma once
#include <string>
#include <string_view>

namespace TZ {

// Percent-encodes everything but the unreserved characters (letters,
// digits, "-", "_", ".", "~"), byte by byte, as form bodies need.
std::string PercentEncode(std::string_view text);

}  // namespace TZ

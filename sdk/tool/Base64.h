#pragma once
#include <string>

namespace Kp {

// Standard Base64 with padding.
std::string Base64Encode(const std::string& plainText);

}  // namespace Kp

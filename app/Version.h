#pragma once

namespace app {

// The game's version, as `quenbrook --version` prints it.
inline constexpr const char* kVersion = "1.0.0";

}  // namespace app

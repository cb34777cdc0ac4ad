#pragma once

namespace TZ {

// Base of the game's save records.
struct LocalData {
    int SaveNameID = 0;
};

}  // namespace TZ

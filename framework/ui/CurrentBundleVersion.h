#pragma once

// The game's version: remote configuration keys start with it, the feedback
// post and `--version` name it.
struct CurrentBundleVersion {
    static constexpr const char* version = "230";
};

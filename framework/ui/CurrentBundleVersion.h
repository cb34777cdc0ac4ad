#pragma once

// The version of the content bundles; remote configuration keys start with it.
struct CurrentBundleVersion {
    static constexpr const char* version = "230";
};

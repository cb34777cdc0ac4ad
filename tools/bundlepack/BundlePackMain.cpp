// quen_bundlepack OUT_DIR SOURCE_ROOT... [--stamp FILE]
#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/AtomicFile.h"
#include "tools/bundlepack/BundlePacker.h"

// Exits with 2 on missing arguments, 1 when packing fails and 0 on success.
int main(int argc, char** argv) {
    std::vector<std::filesystem::path> roots;
    std::filesystem::path out, stamp;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // `--stamp` takes the next argument with it and may stand anywhere; of the others the
        // first is OUT_DIR and the rest are roots.
        if (arg == "--stamp" && i + 1 < argc) stamp = argv[++i];
        else if (out.empty()) out = arg;
        else roots.emplace_back(arg);
    }
    if (out.empty() || roots.empty()) {
        std::fprintf(stderr, "usage: quen_bundlepack OUT_DIR SOURCE_ROOT... [--stamp FILE]\n");
        return 2;
    }
    std::string error;
    int count = tools::BundlePacker::PackAll(roots, out, error);
    if (count < 0) {
        std::fprintf(stderr, "quen_bundlepack: %s\n", error.c_str());
        return 1;
    }
    // Reached only after a full pack, so a failed run leaves an earlier stamp untouched.
    if (!stamp.empty()) engine::AtomicFile::Write(stamp, std::to_string(count) + " bundles\n");
    return 0;
}

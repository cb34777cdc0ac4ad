// quen_contentcheck RESOURCES GENERATED SOURCE_DIR... [--stamp FILE]
#include <cstdio>
#include <string>

#include "platform/engine/AtomicFile.h"
#include "tools/contentcheck/ContentCheck.h"

// Exits with 2 on missing arguments, 1 when something is missing and 0 when all is found.
int main(int argc, char** argv) {
    tools::ContentRoots roots;
    std::filesystem::path stamp;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Arguments other than the stamp pair fill the resources, then the generated tree, then
        // the source list, so their order matters.
        if (arg == "--stamp" && i + 1 < argc) stamp = argv[++i];
        else if (roots.resources.empty()) roots.resources = arg;
        else if (roots.generated.empty()) roots.generated = arg;
        else roots.sources.emplace_back(arg);
    }
    if (roots.resources.empty() || roots.generated.empty() || roots.sources.empty()) {
        std::fprintf(stderr, "usage: quen_contentcheck RESOURCES GENERATED SOURCE_DIR... [--stamp FILE]\n");
        return 2;
    }
    const auto missing = tools::FindMissingContent(roots);
    // Prints the full list before failing, so one run shows all the gaps.
    for (const auto& m : missing) std::fprintf(stderr, "quen_contentcheck: %s names %s, which is missing\n", m.namedBy.c_str(), m.what.c_str());
    if (!missing.empty()) return 1;
    // Written only when nothing is missing; a failed check leaves an older stamp as it was.
    if (!stamp.empty()) engine::AtomicFile::Write(stamp, "content complete\n");
    return 0;
}

#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// Where a content check looks: the sources whose literals name content, the
// shipped resources, and the generated tree (pictures and packed bundles).
struct ContentRoots {
    std::vector<std::filesystem::path> sources;
    std::filesystem::path resources;
    std::filesystem::path generated;
};

// One named thing that is not there: what names it and what is missing.
struct MissingContent {
    std::string namedBy;
    std::string what;
};

// Templates named in the sources ("Prefabs/...", "Scenes/..."), pictures
// named by templates ("sprite"), sound clips named in the sources (the
// Play... calls with a literal) and by the tables (the recommendation's
// `dialogueC`, the pets' `Sound`).
std::vector<MissingContent> FindMissingContent(const ContentRoots& roots);

}  // namespace tools

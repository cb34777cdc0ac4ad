// The layers only point one way: a library's sources include headers of its
// own folder and of the libraries it links (directly or through others), as
// the build declares them in layers.txt. Nothing below app/ includes app/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// `deps` holds only the direct names from one line of layers.txt; the indirect ones are worked out
// by Reach. `folder` is relative to the source root, the same form as the include paths it is
// compared with.
struct Library {
    std::string folder;
    std::vector<std::string> deps;
};

// Each line reads as a name, a folder, then any number of dependency names. A line with fewer than
// two words is skipped, and a repeated name keeps its last line. A file that can't be opened gives
// an empty map, which the size check in the test turns into a failure.
std::map<std::string, Library> ReadLayers() {
    std::map<std::string, Library> libs;
    std::ifstream in(std::string(QUEN_BINARY_DIR) + "/layers.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name, dep;
        Library lib;
        if (!(words >> name >> lib.folder)) continue;
        while (words >> dep) lib.deps.push_back(dep);
        libs[name] = lib;
    }
    return libs;
}

// Walks the dependencies depth first. The insert doubles as the visited check, so shared
// dependencies are walked once and a cycle ends. `name` itself lands in `seen`, which is what lets
// a library include its own headers.
void Reach(const std::map<std::string, Library>& libs, const std::string& name, std::set<std::string>& seen) {
    auto it = libs.find(name);
    if (it == libs.end() || !seen.insert(name).second) return;
    for (const auto& d : it->second.deps) Reach(libs, d, seen);
}

// The library whose folder holds `path` (longest folder prefix), or "".
std::string Owner(const std::map<std::string, Library>& libs, const std::string& path) {
    std::string best;
    size_t bestLength = 0;
    // The added slash keeps folder "a/b" from claiming "a/bc/x.h". With folders "framework" and
    // "framework/ui", the path "framework/ui/X.h" matches both, and the second wins because 12
    // characters beat 9.
    for (const auto& [name, lib] : libs)
        if (path.rfind(lib.folder + "/", 0) == 0 && lib.folder.size() > bestLength) {
            best = name;
            bestLength = lib.folder.size();
        }
    return best;
}

TEST(LayeringTest, NoLibraryIncludesALayerItMayNotUse) {
    const auto libs = ReadLayers();
    // With an empty map the loop below would check nothing and the test would pass.
    ASSERT_GT(libs.size(), 10u) << "layers.txt missing from the build folder";
    const std::regex include(R"(#include\s+"([^"]+)\")");
    std::vector<std::string> faults;
    for (const auto& [name, lib] : libs) {
        std::set<std::string> allowed;
        Reach(libs, name, allowed);
        const fs::path root = fs::path(QUEN_SOURCE_DIR) / lib.folder;
        if (!fs::is_directory(root)) continue;  // a layer with no sources yet
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            const std::string file = fs::relative(entry.path(), QUEN_SOURCE_DIR).string();
            if (Owner(libs, file) != name) continue;  // a nested library's own file
            std::ifstream in(entry.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            for (std::sregex_iterator m(text.begin(), text.end(), include), end; m != end; ++m) {
                const std::string header = (*m)[1];
                // These prefixes are faults whatever layers.txt says, so they are tested before
                // the owner lookup.
                if (header.rfind("app/", 0) == 0 || header.rfind("tests/", 0) == 0) {
                    faults.push_back(file + " includes " + header);
                    continue;
                }
                const std::string owner = Owner(libs, header);
                // A quoted header that no listed folder holds has no owner and is let through.
                if (!owner.empty() && !allowed.count(owner)) faults.push_back(file + " includes " + header);
            }
        }
    }
    // Faults are gathered first so that one run reports them all; the lambda builds the text only
    // when the expectation fails.
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const auto& f : faults) all += f + "\n";
        return all;
    }();
}

}  // namespace

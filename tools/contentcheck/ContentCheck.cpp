/*
 * Three passes look for names of content and test each against the file it should lead to: string
 * literals in the sources, sprite paths in the template JSON, and clip names in two tables. Each
 * pass appends what it cannot find to one shared list, which is handed over at the end. The source
 * pass needs every file loaded first, because whether a constant is used depends on the words of
 * all sources together.
 */
#include "tools/contentcheck/ContentCheck.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/bundles/BundleCache.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

// An unreadable file counts as empty: a source then names nothing, a template fails to parse and
// is reported, and a table has no rows and is reported.
std::string Read(const fs::path& file) { return engine::AtomicFile::Read(file).value_or(""); }

std::vector<fs::path> FilesUnder(const fs::path& root, const std::set<std::string>& extensions) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root, ec))
        if (entry.is_regular_file() && extensions.contains(entry.path().extension().string())) files.push_back(entry.path());
    // Directory order is not specified, so sorting keeps the report in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

// The cast matters: std::isalnum is undefined for negative values, which a plain char above 127
// may have.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Adds the words of `text` by count, not counting the last part of a path:
// "Prefabs/Main/CutPanel" is not a use of CutPanel.
void CountWords(const std::string& text, std::map<std::string, int>& words) {
    for (size_t i = 0; i < text.size();) {
        if (!IsWordChar(text[i])) {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < text.size() && IsWordChar(text[i])) ++i;
        // Every word right after a slash is passed over, so "Prefabs/Main/CutPanel" counts only
        // `Prefabs`.
        if (start == 0 || text[start - 1] != '/') ++words[text.substr(start, i - start)];
    }
}

// Keeps a reference to the roots, so they must outlive the checker. The passes only add to
// `missing_`, and Result comes last because it moves the list out.
class Checker {
public:
    explicit Checker(const ContentRoots& roots) : roots_(roots) {}

    // A path given to a named constant counts only when the constant is used
    // somewhere: a list of paths may name screens this build does not have.
    void Sources() {
        // The quotes must enclose nothing but the path, so a literal with a dot or a space in it
        // does not match. In `kConstant` group 1 is the constant's name and group 2 its path.
        static const std::regex kTemplate(R"re("((?:Prefabs|Scenes)/[A-Za-z0-9_/]+)")re");
        static const std::regex kConstant(R"re(\b(\w+)\s*=\s*"((?:Prefabs|Scenes)/[A-Za-z0-9_/]+)")re");
        static const std::regex kClip(R"re(\b(?:PlaySound|PlayMusic|PlayPetSound|PlayRoleSound|Play3dSound)\(\s*"([^"]+)")re");
        struct Source {
            std::string by, text;
        };
        std::vector<Source> sources;
        for (const fs::path& root : roots_.sources)
            for (const fs::path& file : FilesUnder(root, {".cpp", ".h"}))
                sources.push_back({fs::relative(file, root.parent_path()).generic_string(), Read(file)});
        std::map<std::string, int> words;
        for (const Source& source : sources) CountWords(source.text, words);
        // The declaration itself gives a count of 1, so a use needs at least 2. Words in comments
        // and strings count as well.
        auto used = [&words](const std::string& name) {
            auto it = words.find(name);
            return it != words.end() && it->second > 1;
        };
        for (const Source& source : sources) {
            // Kept for one file at a time and by path: every mention of that path in this file is
            // skipped, while another file naming it is still checked.
            std::set<std::string> unused;
            for (std::sregex_iterator it(source.text.begin(), source.text.end(), kConstant), end; it != end; ++it)
                if (!used((*it)[1])) unused.insert((*it)[2]);
            for (std::sregex_iterator it(source.text.begin(), source.text.end(), kTemplate), end; it != end; ++it)
                if (!unused.contains((*it)[1])) Template(source.by, (*it)[1]);
            for (std::sregex_iterator it(source.text.begin(), source.text.end(), kClip), end; it != end; ++it)
                Clip(source.by, (*it)[1]);
        }
    }

    void TemplatePictures() {
        for (const char* folder : {"Prefabs", "Scenes"})
            for (const fs::path& file : FilesUnder(roots_.resources / folder, {".json"})) {
                const std::string by = fs::relative(file, roots_.resources).generic_string();
                const auto doc = nlohmann::json::parse(Read(file), nullptr, false);
                if (doc.is_discarded()) {
                    missing_.push_back({by, "a template that parses"});
                    continue;
                }
                Sprites(by, doc);
            }
    }

    void TableClips() {
        // The `contains` test must come first, since reading a missing key from a const object
        // with [] is undefined. Rows keeps only lines that start with a brace, so each row is an
        // object.
        for (const auto& row : Rows("dress_up_dialogue"))
            if (row.contains("dialogueC") && row["dialogueC"].is_number_integer())
                Clip("Table/dress_up_dialogue", std::to_string(row["dialogueC"].get<int>()));
        for (const auto& row : Rows("Pet")) {
            std::stringstream sounds(row.value("Sound", std::string()));
            // Several clips may share the field: "a##b" gives a, an empty name that is dropped,
            // and b.
            for (std::string name; std::getline(sounds, name, '#');)
                if (!name.empty()) Clip("Table/Pet", name);
        }
    }

    std::vector<MissingContent> Result() && { return std::move(missing_); }

private:
    void Template(const std::string& by, const std::string& path) {
        if (!fs::exists(roots_.resources / (path + ".json"))) missing_.push_back({by, "template " + path});
    }
    // A picture may be shipped or generated; it is missing only when neither tree has it.
    void Picture(const std::string& by, const std::string& path) {
        const fs::path file = path + ".png";
        if (!fs::exists(roots_.resources / file) && !fs::exists(roots_.generated / "Resources" / file))
            missing_.push_back({by, "picture " + path});
    }
    void Clip(const std::string& by, const std::string& name) {
        // A clip is looked up as the packed bundle "item/<name>". The file name comes from the
        // same function the bundle packer uses for its output, so both sides agree on it.
        const std::string file = engine::BundleCache::FileNameOf("item/" + name);
        if (!fs::exists(roots_.generated / "StreamingAssets" / file)) missing_.push_back({by, "sound clip " + name + " (" + file + ")"});
    }
    void Sprites(const std::string& by, const nlohmann::json& node) {
        if (node.is_object()) {
            for (const auto& [key, value] : node.items()) {
                // An empty sprite means no picture is named. Any other value goes through the
                // recursion, which ignores plain values and descends into objects and arrays at
                // any depth.
                if (key == "sprite" && value.is_string() && !value.get<std::string>().empty()) Picture(by, value.get<std::string>());
                else Sprites(by, value);
            }
        } else if (node.is_array()) {
            for (const auto& value : node) Sprites(by, value);
        }
    }
    // The rows of a table: one JSON object per line between the brackets.
    std::vector<nlohmann::json> Rows(const std::string& table) {
        std::vector<nlohmann::json> rows;
        std::stringstream lines(Read(roots_.resources / "Table" / (table + ".txt")));
        for (std::string line; std::getline(lines, line);) {
            while (!line.empty() && (line.back() == ',' || line.back() == '\r')) line.pop_back();
            // With the trailing comma and carriage return gone, each line parses on its own;
            // bracket lines and blanks are passed over.
            if (line.empty() || line.front() != '{') continue;
            auto row = nlohmann::json::parse(line, nullptr, false);
            if (!row.is_discarded()) rows.push_back(std::move(row));
        }
        // A single line that does not parse is dropped quietly, but a table without one readable
        // row is reported, so a missing or empty table does not pass as complete.
        if (rows.empty()) missing_.push_back({"the content check", "rows of Table/" + table});
        return rows;
    }

    const ContentRoots& roots_;
    std::vector<MissingContent> missing_;
};

}  // namespace

// The order of the passes is the order of the report. A thing named in several places gives an
// entry for each mention.
std::vector<MissingContent> FindMissingContent(const ContentRoots& roots) {
    Checker checker(roots);
    checker.Sources();
    checker.TemplatePictures();
    checker.TableClips();
    return std::move(checker).Result();
}

}  // namespace tools

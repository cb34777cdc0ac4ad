/*
 * Finds text ids in source and template text with regular expressions, so that the table tests can
 * compare them with the shipped languages. LanguageIdsUnder reads the matching files below some
 * folders and passes each text to LanguageIdsIn.
 */
#include "tests/framework/language/LanguageIdScan.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace languagetest {

std::set<int> LanguageIdsIn(const std::string& text) {
    // Digits must follow the prefix directly, so a call with a variable, such as GetLanguage(id),
    // does not match.
    static const std::regex direct(R"((?:GetLanguage\s*\(\s*|LangID\s*,\s*|"langId"\s*:\s*)(\d+))");
    static const std::regex listed(R"(language ids?:\s*([0-9][0-9 ,\-]*))");
    static const std::regex item(R"((\d+)(?:\s*-\s*(\d+))?)");
    std::set<int> ids;
    for (std::sregex_iterator it(text.begin(), text.end(), direct), end; it != end; ++it) ids.insert(std::stoi((*it)[1]));
    for (std::sregex_iterator it(text.begin(), text.end(), listed), end; it != end; ++it) {
        // The copy has to stay alive through the inner loop, because regex iterators point into
        // the string they search.
        const std::string list = (*it)[1];
        for (std::sregex_iterator jt(list.begin(), list.end(), item); jt != end; ++jt) {
            const int first = std::stoi((*jt)[1]);
            // A single id is a range of one. "10086-10088" gives first 10086 and last 10088, so
            // three ids are added.
            const int last = (*jt)[2].matched ? std::stoi((*jt)[2]) : first;
            for (int id = first; id <= last; ++id) ids.insert(id);
        }
    }
    return ids;
}

std::map<int, std::filesystem::path> LanguageIdsUnder(const std::filesystem::path& root, const std::set<std::string>& folders) {
    static const std::set<std::string> kinds = {".h", ".cpp", ".json"};
    std::map<int, std::filesystem::path> found;
    for (const auto& folder : folders) {
        // A folder that does not exist is skipped, as the directory iterator would throw on it.
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !kinds.contains(entry.path().extension().string())) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text(std::istreambuf_iterator<char>(in), {});
            // emplace keeps the file found first when several name the same id.
            for (int id : LanguageIdsIn(text)) found.emplace(id, entry.path());
        }
    }
    return found;
}

}  // namespace languagetest

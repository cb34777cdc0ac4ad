#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace languagetest {

// Text ids named in one source or template text, in the forms the
// language README lists: GetLanguage(10014), LangID, 10111, "langId": 10014,
// and "language ids: 10086-10090, 10111" for ids chosen at run time.
std::set<int> LanguageIdsIn(const std::string& text);

// Every id under the folders (sources and templates), with one file that
// names it.
std::map<int, std::filesystem::path> LanguageIdsUnder(const std::filesystem::path& root, const std::set<std::string>& folders);

}  // namespace languagetest

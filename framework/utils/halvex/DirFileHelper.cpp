/*
 * Lists the files of a folder, or of its whole tree, whose names fit a wildcard pattern.
 * GetFileNames checks the path and picks the flat or the recursive iterator, and Collect walks it
 * and tests each name. The caller's list ends up complete or, on failure, empty.
 */
#include "framework/utils/halvex/DirFileHelper.h"

#include <filesystem>

#include "framework/utils/halvex/CErrCode.h"

namespace Halvex::Base::FileAPI {

using ErrCode::CErrCode;

namespace {

bool MatchPattern(std::string_view name, std::string_view pattern) {
    // Greedy wildcard match with one back-tracking point for the last '*'.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching resumes behind it.
            // With "*ab" and "aab", the star first takes nothing, fails at the second 'a', then
            // takes one 'a' and succeeds.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    // Stars left over at the end match an empty run.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

template <class Iterator>
bool Collect(Iterator it, std::string_view pattern, std::vector<std::string>& fileNames) {
    std::error_code error;
    for (const Iterator end; it != end; it.increment(error)) {
        if (error) {
            return false;
        }
        const bool isFolder = it->is_directory(error);
        if (error) {
            return false;
        }
        // The pattern is tested against the last path component only, while the full path is
        // stored.
        if (!isFolder && MatchPattern(it->path().filename().string(), pattern)) {
            fileNames.push_back(it->path().string());
        }
    }
    // A failed increment turns the iterator into the end iterator, so the loop can stop without
    // reaching its own check.
    return !error;
}

}  // namespace

int DirFileHelper::GetFileNames(std::string_view path, std::string_view searchPattern, bool includeSubfolders,
                                std::vector<std::string>& fileNames) {
    namespace fs = std::filesystem;
    fileNames.clear();
    if (path.empty()) {
        return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    }
    const fs::path folder(path);
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return CErrCode::ERR_ASSET_FOLDER_NOTEXIST;
    }
    bool listed = false;
    try {
        if (includeSubfolders) {
            listed = Collect(fs::recursive_directory_iterator(folder, error), searchPattern, fileNames);
        } else {
            listed = Collect(fs::directory_iterator(folder, error), searchPattern, fileNames);
        }
    } catch (...) {
        listed = false;
    }
    // The iterator's constructor reports through this error and then yields an end iterator, which
    // Collect would take for an empty folder.
    if (!listed || error) {
        fileNames.clear();
        return CErrCode::ERR_ASSET_PATH_RW_ERROR;
    }
    return 0;
}

}  // namespace Halvex::Base::FileAPI

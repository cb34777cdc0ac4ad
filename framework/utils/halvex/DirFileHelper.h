#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Base::FileAPI {

// File listing of a folder.
class DirFileHelper {
public:
    // Full names of the files whose name matches searchPattern ('*' any run,
    // '?' one character), in the file system's order; subfolders at every
    // depth when includeSubfolders is set.
    static int GetFileNames(std::string_view path, std::string_view searchPattern, bool includeSubfolders,
                            std::vector<std::string>& fileNames);
};

}  // namespace Halvex::Base::FileAPI

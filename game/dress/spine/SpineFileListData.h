#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The list "SpineFileList" of dress description files, in order.
struct SpineFileListData {
    std::vector<std::string> fileList;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpineFileListData, fileList)

// Same shape as SpineFileListData; nothing reads one yet.
struct SchemeFileListData {
    std::vector<std::string> fileList;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SchemeFileListData, fileList)

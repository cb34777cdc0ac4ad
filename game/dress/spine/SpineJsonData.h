#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One slot and the attachment an item puts in it (the key is spelled "soltname").
struct AttachJsonData {
    std::string soltname;
    std::string attachname;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AttachJsonData, soltname, attachname)

// A dress description file: the item and its slot/attachment pairs.
struct SpineJsonData {
    std::string ID;
    std::vector<AttachJsonData> attachList;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpineJsonData, ID, attachList)

#pragma once
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/save/LocalData.h"
#include "game/dress/tables/BigEquipType.h"

// The worn outfit: category -> slot within the category -> dress id.
using DressBodyMap = std::map<BigEquipType, std::map<int, int>>;

// One saved character and its outfit, stored whole in its own file
// "ZafirelData/AvatarData_<id>".
struct ZafirelData : TZ::LocalData {
    std::string RoleName;
    std::string BodyColor = "FFFFFF";  // hex colours without "#"
    std::string FrontHairColor = "FFFFFF";
    std::string BackHairColor = "FFFFFF";
    // Absent until a character is packed into the record.
    std::optional<DressBodyMap> DressBodyDataDic;
};

void to_json(nlohmann::json& j, const ZafirelData& d);
void from_json(const nlohmann::json& j, ZafirelData& d);

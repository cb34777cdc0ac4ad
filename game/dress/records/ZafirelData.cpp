/*
 * Turns a saved character into JSON and back under one set of keys. The outfit alone can be
 * absent, and both directions keep that apart from an empty outfit.
 */
#include "game/dress/records/ZafirelData.h"

void to_json(nlohmann::json& j, const ZafirelData& d) {
    j = nlohmann::json{{"SaveNameID", d.SaveNameID},
                       {"RoleName", d.RoleName},
                       {"BodyColor", d.BodyColor},
                       {"FrontHairColor", d.FrontHairColor},
                       {"BackHairColor", d.BackHairColor}};
    // Null stands for an absent outfit; from_json skips null, so it is absent again after loading.
    j["DressBodyDataDic"] = d.DressBodyDataDic ? nlohmann::json(*d.DressBodyDataDic) : nlohmann::json();
}

// Every key is optional: a missing one keeps the new record's value.
void from_json(const nlohmann::json& j, ZafirelData& d) {
    const ZafirelData fresh;
    d.SaveNameID = j.value("SaveNameID", fresh.SaveNameID);
    d.RoleName = j.value("RoleName", fresh.RoleName);
    d.BodyColor = j.value("BodyColor", fresh.BodyColor);
    d.FrontHairColor = j.value("FrontHairColor", fresh.FrontHairColor);
    d.BackHairColor = j.value("BackHairColor", fresh.BackHairColor);
    // Cleared first, so a reused record does not keep its old outfit when the key is missing or
    // null.
    d.DressBodyDataDic.reset();
    if (auto it = j.find("DressBodyDataDic"); it != j.end() && !it->is_null()) d.DressBodyDataDic = it->get<DressBodyMap>();
}

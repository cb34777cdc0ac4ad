/*
 * Loads the list of hints already shown and saves it again whenever a new one is added.
 * SaveGuideType asks GetShowGuide first, so a type is not stored twice.
 */
#include "game/meta/GuideData.h"

#include <algorithm>

#include "framework/save/LocalDataManager.h"
#include "game/dress/ConstClass.h"

void GuideData::Init() {
    auto& save = TZ::LocalDataManager::Instance();
    isStartGuide = save.ReadGlobleData(ConstClass::IsStartGuide, true);
    // Read before the loop below, which compares with this list and saves it whole.
    GuideTypeList = save.ReadGlobleData<std::vector<int>>(ConstClass::GuideHandTypeList, {});
    if (isStartGuide) return;
    for (int type = static_cast<int>(GuideType::ChooseColor); type <= static_cast<int>(GuideType::ClickMainBody); ++type)
        SaveGuideType(type);
}

bool GuideData::GetShowGuide(int type) const {
    return std::find(GuideTypeList.begin(), GuideTypeList.end(), type) != GuideTypeList.end();
}

void GuideData::SaveGuideType(int type) {
    if (GetShowGuide(type)) return;
    GuideTypeList.push_back(type);
    TZ::LocalDataManager::Instance().SaveGlobleData(ConstClass::GuideHandTypeList, GuideTypeList);
}

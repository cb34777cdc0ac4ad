#pragma once
#include <vector>

#include "framework/utils/SingleTon.h"
#include "game/meta/GuideType.h"

// Which one-off hint hands have been shown, so that each shows once.
class GuideData : public SingleTon<GuideData> {
public:
    bool isStartGuide = true;         // "Orvik_IsStartGuide"; never written by the game
    std::vector<int> GuideTypeList;   // shown hints, "Orvik_GuideHandTypeList"

    // Reads both; a player past the start guide has hints 1 to 9 marked shown.
    void Init();
    // True when the hint was already shown.
    bool GetShowGuide(int type) const;
    bool GetShowGuide(GuideType type) const { return GetShowGuide(static_cast<int>(type)); }
    // Appends and saves the list when the hint is new.
    void SaveGuideType(int type);
    void SaveGuideType(GuideType type) { SaveGuideType(static_cast<int>(type)); }
};

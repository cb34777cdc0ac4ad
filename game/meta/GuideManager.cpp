/*
 * Loads the tutorial steps of the player's group and runs them one at a time. Init builds
 * GuideOrder and GuideTable, and StartGuide picks the step after the saved id and makes it
 * CurrentGuide. CompleteGuide saves that step's id and calls StartGuide again, so the saved id is
 * what moves the tutorial forward.
 */
#include "game/meta/GuideManager.h"

#include <algorithm>

#include "framework/events/EventCenter.h"
#include "framework/save/LocalDataManager.h"
#include "framework/tables/TableManager.h"
#include "game/dress/ConstClass.h"
#include "game/dress/GameData.h"
#include "game/dress/GameStartSteps.h"
#include "game/meta/guide/GuideBackToPanel.h"
#include "game/meta/guide/GuideBreatheClick.h"
#include "game/meta/guide/GuideClick.h"
#include "game/meta/guide/GuideLightEffectClick.h"
#include "platform/engine/Log.h"

QUEN_GAME_START_STEP(GuideManager, [] { GuideManager::GetInstance().Init(); });

GuideManager::~GuideManager() = default;

void GuideManager::Init() {
    // Everything is emptied first, so a repeated Init does not mix old rows with new ones.
    GuideOrder.clear();
    GuideTable.clear();
    CurrentGuide.reset();
    // Every group's rows share the step ids, so the rows load as a list.
    std::vector<GuideInfo> rows;
    TZ::TableManager::Instance().LoadTable("Table/Guide", rows);
    const int group = GameData::GetInstance().OnlineABType;
    // Other groups are dropped before the table is filled; since the groups share ids, their rows
    // would otherwise collide there.
    std::erase_if(rows, [group](const GuideInfo& row) { return row.ABTest != group; });
    // The stable sort keeps rows of equal Order in table order. When an id repeats, the row sorted
    // first wins, because emplace does not overwrite.
    std::stable_sort(rows.begin(), rows.end(), [](const GuideInfo& a, const GuideInfo& b) { return a.Order < b.Order; });
    for (auto& row : rows) {
        if (!GuideTable.emplace(row.ID, row).second) {
            engine::LogWarning("Table/Guide: step " + std::to_string(row.ID) + " repeats in group " + std::to_string(group));
            continue;
        }
        GuideOrder.push_back(row.ID);
    }
    StartGuide();
}

int GuideManager::GetGuideID() const { return TZ::LocalDataManager::Instance().ReadGlobleData(ConstClass::GuideIndex, -1); }

void GuideManager::SetGuideID(int id) { TZ::LocalDataManager::Instance().SaveGlobleData(ConstClass::GuideIndex, id); }

std::shared_ptr<GuideBase> GuideManager::CreateStep(int type) {
    switch (static_cast<GuideStepType>(type)) {
        case GuideStepType::GuideClick: return std::make_shared<GuideClick>();
        case GuideStepType::GuideBreatheClick: return std::make_shared<GuideBreatheClick>();
        case GuideStepType::GuideLightEffectClick: return std::make_shared<GuideLightEffectClick>();
        case GuideStepType::GuideBackToPanel: return std::make_shared<GuideBackToPanel>();
    }
    // An unknown kind shows nothing; the step waits for the game to complete it.
    engine::LogWarning("Table/Guide: unknown step type " + std::to_string(type));
    return std::make_shared<GuideBase>();
}

void GuideManager::StartGuide() {
    if (!OpenGuide || CheckGuideAllComplete()) return;
    const int last = GetGuideID();
    size_t next = 0;
    // With the order 10, 20, 30 and 10 saved, the id is found at index 0 and next becomes 1, so
    // step 20 starts. With -1 saved, next stays 0.
    if (last >= 0) {
        auto at = std::find(GuideOrder.begin(), GuideOrder.end(), last);
        // A saved id the table no longer has restarts the tutorial.
        next = at == GuideOrder.end() ? 0 : static_cast<size_t>(at - GuideOrder.begin()) + 1;
    }
    if (next >= GuideOrder.size()) return;
    auto row = GuideTable.find(GuideOrder[next]);
    if (row == GuideTable.end()) return;
    CurrentGuide = CreateStep(row->second.Type);
    // The local pointer keeps the step alive until OnInit returns, even if CompleteGuide empties
    // CurrentGuide meanwhile.
    auto step = CurrentGuide;  // the step may be completed while it starts
    step->OnInit(row->second);
}

void GuideManager::CompleteGuide(int guideID) {
    // Reports for a step that is not the running one are ignored, so progress cannot jump ahead.
    if (!CurrentGuide || CurrentGuide->Data.ID != guideID) return;
    // Moving the pointer out leaves CurrentGuide null, so a nested call for the same id from
    // OnComplete or a listener returns at the check above.
    auto step = std::move(CurrentGuide);
    // Guidance still on screen ends with the step, so no mask keeps blocking touches.
    if (step->isExcute && !step->isComplete) step->OnComplete();
    if (!step->isComplete) step->RemoveListener();
    // Saved before StartGuide runs, which reads this id to find the next step; in the other order
    // the same step would start again.
    SetGuideID(guideID);
    TZ::EventCenter::Broadcast(::EventType::GuideComplete);
    if (!GuideOrder.empty() && GuideOrder.back() == guideID) TZ::EventCenter::Broadcast(::EventType::GuideAllComplete);
    else StartGuide();
}

bool GuideManager::CheckCurrentGuide(GuideConst guideId) const {
    return CurrentGuide && CurrentGuide->Data.ID == static_cast<int>(guideId);
}

bool GuideManager::CheckGuideAllComplete() const {
    // A group without rows has nothing left to teach.
    return GuideOrder.empty() || GetGuideID() == GuideOrder.back();
}

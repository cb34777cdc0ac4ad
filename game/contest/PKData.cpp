/*
 * Holds the contest's state and rules between its screens. Init, registered as a game start step,
 * loads the tables and saved values; CreateNPCData then picks an opponent and, through
 * GetNowSceneID, the scene, from which the bonus dress ids follow. Progress that must survive a
 * restart is saved at the moment it changes, while CleanPKData clears data of a single contest.
 * Random numbers used here go through Draw, so replacing RandomRange scripts them.
 */
#include "game/contest/PKData.h"

#include <algorithm>

#include "framework/events/EventCenter.h"
#include "framework/launch/GameLanuch.h"
#include "framework/save/LocalDataManager.h"
#include "framework/save/TZ_GameData.h"
#include "framework/tables/TableManager.h"
#include "framework/tables/TableTools.h"
#include "framework/utils/Saturating.h"
#include "game/contest/PKDialog.h"
#include "game/dress/AssetPath.h"
#include "game/dress/ConstClass.h"
#include "game/dress/DressData.h"
#include "game/dress/GameStartSteps.h"
#include "game/dress/IdList.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/GrowthData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"

QUEN_GAME_START_STEP(PKData, [] { PKData::GetInstance().Init(); });

namespace {

TZ::LocalDataManager& Save() { return TZ::LocalDataManager::Instance(); }

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Growth stages received so far decide the score table.
bool AnyGrowthStageReceived() { return !GrowthData::GetInstance().GrowthUnlock.empty(); }

}  // namespace

PKData::PKData() {
    RandomRange = [](int min, int maxExclusive) { return engine::Random::Get().Range(min, maxExclusive); };
}

// The clamp holds a scripted source to the range as well: for Draw(1, 10) a returned 12 becomes 9
// and a 0 becomes 1. An empty range such as Draw(1, 1) gives 1 without asking RandomRange at all.
int PKData::Draw(int min, int maxExclusive) const {
    if (maxExclusive <= min) return min;
    return std::clamp(RandomRange(min, maxExclusive), min, maxExclusive - 1);
}

void PKData::Init() {
    auto& tables = TZ::TableManager::Instance();
    // The choice is made when Init runs; a growth stage received afterwards does not swap the
    // loaded table.
    tables.LoadTable(AnyGrowthStageReceived() ? AssetPath::ScoreTable : AssetPath::ScoreNewTable, ScoreTableDic);
    tables.LoadTable(AssetPath::NPCRandomTable, NPCRandomTableDic);
    tables.LoadTable(AssetPath::CommentTable, DialogTableDic);
    tables.LoadTable(AssetPath::NPCRandomNameTable, NPCRandomNameTableDic);
    tables.LoadTable(AssetPath::ThemeTable, ThemeTableDic);

    DoubleGoldNum = Save().ReadGlobleData(ConstClass::DoubleGoldNum, 0);
    pksceneFlag = Save().ReadGlobleData(ConstClass::PKSceneFlag, 0);
    UnlockSceneList = Save().ReadGlobleData<std::vector<int>>(ConstClass::PKUnlockSceneList, {});
    PkBgmIndex = Save().ReadGlobleData(ConstClass::PKBgmIndex, 0);
    // A sequence shortened since the flag was saved starts over.
    const size_t entries = SceneSequence().size();
    // An empty sequence makes entries 0, which sends every flag to 0, so DressData's parameters
    // have to be available by now for the saved position to be kept.
    if (pksceneFlag < 0 || static_cast<size_t>(pksceneFlag) >= entries) pksceneFlag = 0;
    if (PkBgmIndex < 0 || PkBgmIndex > 3) PkBgmIndex = 0;

    // The hook asks for the ids when it is called, so it follows pksceneID as the scenes change.
    DressData::GetInstance().ThemeBonusDressUp = [] { return PKData::GetInstance().SceneBonusDressIds(); };
    if (TZ::GameLanuch* launcher = TZ::GameLanuch::instance.get())
        launcher->AddFocusLostStep([] {
            // HasInstance is tested before GetInstance, so losing focus does not ask for a PKData
            // that does not exist.
            if (TZ::GameData::Instance().isInit && PKData::HasInstance()) PKData::GetInstance().PKAllTime = 0;
        });
}

const ScoreJsonObject* PKData::GetScoreForID(int id) const { return TableTools::GetInstance().getDataByID(id, ScoreTableDic); }
const ThemeJsonObject* PKData::GetThemeForID(int id) const { return TableTools::GetInstance().getDataByID(id, ThemeTableDic); }
const NPCRandomNameJsonObject* PKData::GetNPCRandomNameForID(int id) const {
    return TableTools::GetInstance().getDataByID(id, NPCRandomNameTableDic);
}

std::vector<int> PKData::SceneSequence() const {
    return IdList::ParseInts(DressData::GetInstance().GlobalParam("secen_sequence"));
}

// Only special themes need an entry in UnlockSceneList. A null theme counts as playable, so an
// empty theme table does not lock the sequence.
bool PKData::IsPlayable(int sceneId) const {
    const ThemeJsonObject* theme = GetThemeForID(sceneId);
    return !theme || !theme->specialTheme || Contains(UnlockSceneList, sceneId);
}

void PKData::SaveSceneFlag() const { Save().SaveGlobleData(ConstClass::PKSceneFlag, pksceneFlag); }

void PKData::GetNowSceneID() {
    const std::vector<int> sequence = SceneSequence();
    // Returning here also keeps count, the divisor further down, from being zero.
    if (sequence.empty()) {
        engine::LogError("secen_sequence holds no scene; the contest keeps scene " + std::to_string(pksceneID));
        return;
    }
    const int count = static_cast<int>(sequence.size());
    if (pksceneFlag < 0 || pksceneFlag >= count) pksceneFlag = 0;
    // Each entry is tried once, from the flag on, wrapping to the start;
    // when every entry is a locked special scene the flag's entry plays.
    int chosen = pksceneFlag;
    // With the sequence {3, 7, 5}, flag 1 and scene 7 locked, index 1 is refused and index 2
    // taken: scene 5 plays and the flag becomes (2 + 1) % 3 = 0.
    for (int tried = 0; tried < count; ++tried) {
        const int index = (pksceneFlag + tried) % count;
        if (IsPlayable(sequence[index])) {
            chosen = index;
            break;
        }
    }
    pksceneID = sequence[chosen];
    pksceneFlag = (chosen + 1) % count;
    SaveSceneFlag();
}

void PKData::UnlockScene(int sceneId) {
    // A repeated unlock ends here, so it neither duplicates the id nor moves the flag again.
    if (Contains(UnlockSceneList, sceneId)) return;
    UnlockSceneList.push_back(sceneId);
    Save().SaveGlobleData(ConstClass::PKUnlockSceneList, UnlockSceneList);
    const std::vector<int> sequence = SceneSequence();
    auto it = std::find(sequence.begin(), sequence.end(), sceneId);
    if (it == sequence.end()) return;
    // The sequence jumps to the scene just unlocked, so the next GetNowSceneID plays it. If the
    // scene is listed twice, its first place counts.
    pksceneFlag = static_cast<int>(it - sequence.begin());
    SaveSceneFlag();
}

void PKData::CreateNPCData() {
    NPCBodyData = ZafirelData{};
    const int names = static_cast<int>(NPCRandomNameTableDic.size());
    if (const NPCRandomNameJsonObject* name = GetNPCRandomNameForID(Draw(1, names))) NPCBodyData.RoleName = name->randomName;
    NPCHeadID = Draw(1, CurrencyData::HeadMax);
    GetNowSceneID();
}

std::vector<int> PKData::SceneBonusDressIds() const {
    const ThemeJsonObject* theme = GetThemeForID(pksceneID);
    return theme ? IdList::ParseInts(theme->bonusDressUp) : std::vector<int>{};
}

bool PKData::GetDressidForScene(int dressID) const {
    if (DressData::GetInstance().DressFuncType == OpenDressType::Dress) return false;
    return Contains(SceneBonusDressIds(), dressID);
}

// The saved counters, the scene and the music index stay. Outfits and scores are gone afterwards,
// so a screen must have finished paying out and showing them before it calls this.
void PKData::CleanPKData() {
    PlayBodyData = ZafirelData{};
    NPCBodyData = ZafirelData{};
    PlayerScoreList.clear();
    NPCScoreList.clear();
    DialogList.clear();
    DialogList2.clear();
    PlayerAllScore = 0;
    NPCAllScore = 0;
    PlayerBonus = 0;
    NPCBonus = 0;
}

void PKData::ResetDialogList(int listNum) {
    for (const auto& dialog : listNum == 1 ? DialogList : DialogList2)
        if (dialog) dialog->ResetDialogData();
}

std::string PKData::GetPkBgm() {
    // The name is built before the index moves on: index 3 returns "pkbgm4" and saves 0, so the
    // next call returns "pkbgm1".
    std::string name = "pkbgm" + std::to_string(PkBgmIndex + 1);
    PkBgmIndex = PkBgmIndex >= 3 ? 0 : PkBgmIndex + 1;
    Save().SaveGlobleData(ConstClass::PKBgmIndex, PkBgmIndex);
    return name;
}

void PKData::StartPKTimeUp() {
    // The start time is renewed on every call, even while the clock is already running. PKNowTime
    // is not touched here; StopPKTimeUp is what sets it back to 0.
    PKInTime = static_cast<float>(engine::Runtime::Current().time().realtimeSinceStartup);
    // One listener however often the contest is entered.
    if (timing_) return;
    TZ::EventCenter::AddListener(EventType::OneSceondTimeUp, this, &PKData::TimeUp);
    timing_ = true;
}

void PKData::StopPKTimeUp() {
    PKNowTime = 0;
    if (!timing_) return;
    TZ::EventCenter::RemoveListener(EventType::OneSceondTimeUp, this, &PKData::TimeUp);
    timing_ = false;
}

void PKData::AddDoubleGoldNum() {
    // The saturating add holds the count at the int limit, where a plain + 1 would overflow.
    DoubleGoldNum = SaturatingAdd(DoubleGoldNum, 1);
    Save().SaveGlobleData(ConstClass::DoubleGoldNum, DoubleGoldNum);
}

void PKData::ResetDoubleGoldNum() {
    DoubleGoldNum = 0;
    Save().SaveGlobleData(ConstClass::DoubleGoldNum, DoubleGoldNum);
}

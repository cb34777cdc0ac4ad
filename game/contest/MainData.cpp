/*
 * Loads the home screen's stored values at game start, keeps them in memory and writes them back
 * through small save methods. Init must run before the saves, because they write whatever the
 * members hold at that moment. The background id goes another way: it is read from the settings
 * store on first use. The two InitDefauleBodyData overloads dress a character passed in by the
 * caller and save nothing. The home seconds grow by one per tick event between StartMainTimeUp and
 * StopMainTimeUp, and return to zero when the app loses focus.
 */
#include "game/contest/MainData.h"

#include "framework/events/EventCenter.h"
#include "framework/launch/GameLanuch.h"
#include "framework/save/LocalDataManager.h"
#include "framework/save/SettingsStore.h"
#include "framework/tables/TableManager.h"
#include "framework/tables/TableTools.h"
#include "framework/utils/Saturating.h"
#include "game/dress/AssetPath.h"
#include "game/dress/ConstClass.h"
#include "game/dress/DressData.h"
#include "game/dress/GameStartSteps.h"
#include "game/dress/IdList.h"
#include "game/dress/records/ZafirelData.h"
#include "game/dress/spine/SpineItem.h"
#include "game/meta/CurrencyData.h"
#include "platform/engine/Log.h"

QUEN_GAME_START_STEP(MainData, [] { MainData::GetInstance().Init(); });

namespace {

constexpr const char* kDefaultMouth = "71001701";

TZ::LocalDataManager& Save() { return TZ::LocalDataManager::Instance(); }

}  // namespace

MainData::~MainData() { StopMainTimeUp(); }

// A head id outside 1 to HeadMax - 1 is replaced by 1 in memory only; the stored record keeps the
// old id until SaveOrvikMainData runs.
void MainData::Init() {
    TZ::TableManager::Instance().LoadTable(AssetPath::ConversationTable, ConversationTableDic);
    Orvik_MainData = Save().ReadGlobleData(ConstClass::OrvikMainData, OrvikMainData{});
    // A head picture that does not exist would leave every head image empty.
    if (Orvik_MainData.headID < 1 || Orvik_MainData.headID >= CurrencyData::HeadMax) Orvik_MainData.headID = 1;
    SaveDressNum = Save().ReadGlobleData(ConstClass::SaveDressNum, 0);
    MainUnlockActions = Save().ReadGlobleData(ConstClass::MainActionUnlock,
                                              std::vector<std::string>{"interactive1", "pose3", "pose4"});

    // Leaving the app ends the home and dressing stays being counted.
    if (TZ::GameLanuch* launcher = TZ::GameLanuch::instance.get())
        launcher->AddFocusLostStep([] {
            // The step captures nothing and looks up both singletons when it runs, so it does not
            // depend on this object still existing.
            if (MainData::HasInstance()) MainData::GetInstance().MainNowTime = 0;
            if (DressData::HasInstance()) DressData::GetInstance().DressNowTime = 0;
        });
}

// -1 means not read yet; with nothing stored the result is 0.
int MainData::bgID() {
    if (_bgID == -1) _bgID = TZ::SettingsStore::Instance().GetInt(bgKey, 0);
    engine::LogInfo("MainBgID:" + std::to_string(_bgID));
    return _bgID;
}

void MainData::bgID(int value) {
    _bgID = value;
    engine::LogInfo("MainBgID:" + std::to_string(_bgID));
    TZ::SettingsStore::Instance().SetInt(bgKey, value);
}

// The lines of "Table/conversation" use language ids: 18101-18106
const ConversationJsonObject* MainData::GetConversationData(const std::string& id) const {
    return TableTools::GetInstance().getDataByID(id, ConversationTableDic);
}

// Can change the record passed in: a missing outfit map becomes an empty one, and looking up Mouth
// adds an empty entry when there is none. The default mouth is worn only if that entry has no
// pieces.
void MainData::InitDefauleBodyData(ZafirelData& data, SpineItem& character) {
    if (!data.DressBodyDataDic) data.DressBodyDataDic.emplace();
    DressBodyMap& outfit = *data.DressBodyDataDic;
    for (const auto& [type, slots] : outfit)
        for (const auto& [slot, dressId] : slots) character.WearOn(std::to_string(dressId));
    auto& mouth = outfit[BigEquipType::Mouth];
    if (mouth.empty()) character.WearOn(kDefaultMouth);
    character.FrontHairColorID(data.FrontHairColor);
    character.BackHairColorID(data.BackHairColor);
    character.BodyColorID(data.BodyColor);
}

// Hair colours go by position: the first id is for the front, the second for the back. With a
// single id, the back hair colour is left as it was.
void MainData::InitDefauleBodyData(SpineItem& character) {
    const DressData& dress = DressData::GetInstance();
    for (const std::string& id : IdList::Split(dress.GlobalParam("initial_character"))) character.WearOn(id);
    const std::vector<std::string> hair = IdList::Split(dress.GlobalParam("initial_hair_color"));
    if (!hair.empty()) character.FrontHairColorID(hair[0]);
    if (hair.size() > 1) character.BackHairColorID(hair[1]);
    character.BodyColorID("FFFFFF");
}

void MainData::SaveOrvikMainData() { Save().SaveGlobleData(ConstClass::OrvikMainData, Orvik_MainData); }

// A name already in the list returns early, so the list holds no duplicates from here and nothing
// is rewritten.
void MainData::SaveMainUnlockAction(const std::string& actionName) {
    for (const std::string& name : MainUnlockActions)
        if (name == actionName) return;
    MainUnlockActions.push_back(actionName);
    Save().SaveGlobleData(ConstClass::MainActionUnlock, MainUnlockActions);
}

// Each call also moves the pet progress: a count of 4 with progress 2 becomes 5 and 3, both
// stored.
void MainData::SaveSaveDressNum() {
    SaveDressNum = SaturatingAdd(SaveDressNum, 1);
    Save().SaveGlobleData(ConstClass::SaveDressNum, SaveDressNum);
    SavePetUnlockStep();
}

// Progress has no copy in memory, so it is read from the save, raised and written back on each
// call.
void MainData::SavePetUnlockStep() {
    const int progress = Save().ReadGlobleData(ConstClass::PetUnlockProgress, 0);
    Save().SaveGlobleData(ConstClass::PetUnlockProgress, SaturatingAdd(progress, 1));
}

void MainData::StartMainTimeUp() {
    // One tick listener at most, however often the home screen shows.
    if (ticking_) return;
    ticking_ = true;
    TZ::EventCenter::AddListener(EventType::OneSceondTimeUp, this, &MainData::MainTimeUp);
}

// Does nothing when not ticking, so the destructor can call it even if the home timer never
// started.
void MainData::StopMainTimeUp() {
    if (!ticking_) return;
    ticking_ = false;
    TZ::EventCenter::RemoveListener(EventType::OneSceondTimeUp, this, &MainData::MainTimeUp);
}

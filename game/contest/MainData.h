#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/tables/TableMap.h"
#include "framework/utils/SingleTon.h"
#include "game/dress/records/OrvikMainData.h"
#include "game/dress/tables/ConversationJsonObject.h"

class ActionItem;
class SpineItem;
struct ZafirelData;

// The home screen's data: background, conversation lines, the player's
// profile record, the unlocked home actions, the saved-outfit counter and
// the home seconds; and the two ways of dressing a character (a saved one,
// or the default one) that the home, photo and contest screens share.
class MainData : public SingleTon<MainData> {
public:
    std::string bgKey = "MainBgKey";
    TZ::TableMap<std::string, ConversationJsonObject> ConversationTableDic;
    OrvikMainData Orvik_MainData;
    std::string MainActionName = "interactive1";
    int MainActionIndex = 1;
    std::vector<std::string> MainUnlockActions;
    int SaveDressNum = 0;
    int MainNowTime = 0;
    bool DialogFirstShow = true;
    bool MainClickShow = true;
    // Nullable: the home screen's character while the home screen exists.
    std::shared_ptr<SpineItem> MainRole;
    std::vector<std::shared_ptr<ActionItem>> ActionList;

    ~MainData();

    void Init();

    // Read from the settings store once, then kept.
    int bgID();
    void bgID(int value);

    // Nullable: null only when the table is empty.
    const ConversationJsonObject* GetConversationData(const std::string& id) const;

    void InitDefauleBodyData(ZafirelData& data, SpineItem& character);
    void InitDefauleBodyData(SpineItem& character);

    void SaveOrvikMainData();
    void SaveMainUnlockAction(const std::string& actionName);
    void SaveSaveDressNum();
    // One more stored step toward the next pet.
    static void SavePetUnlockStep();

    void StartMainTimeUp();
    void StopMainTimeUp();
    void MainTimeUp() { MainNowTime += 1; }

private:
    int _bgID = -1;
    bool ticking_ = false;
};

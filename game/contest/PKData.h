#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/tables/TableMap.h"
#include "framework/utils/SingleTon.h"
#include "game/dress/records/ZafirelData.h"
#include "game/dress/tables/DialogCommentJsonObject.h"
#include "game/dress/tables/NPCRandomJsonObject.h"
#include "game/dress/tables/NPCRandomNameJsonObject.h"
#include "game/dress/tables/ScoreJsonObject.h"
#include "game/dress/tables/ThemeJsonObject.h"

class PKDialog;

// The contest: its tables, the scene sequence, the opponent (NPC) and its
// outfit, both score breakdowns, the pet gift sums, the result, the
// unlocked special scenes, the music rotation and the contest clock. The
// contest screens only animate what it decides.
class PKData : public SingleTon<PKData> {
public:
    TZ::TableMap<int, ScoreJsonObject> ScoreTableDic;
    TZ::TableMap<int, NPCRandomJsonObject> NPCRandomTableDic;
    TZ::TableMap<int, DialogCommentJsonObject> DialogTableDic;
    TZ::TableMap<int, NPCRandomNameJsonObject> NPCRandomNameTableDic;
    TZ::TableMap<int, ThemeJsonObject> ThemeTableDic;

    std::string npcAniName;
    std::string playerAniName;
    int pksceneID = 0;     // theme row of the contest under way
    int pksceneFlag = 0;   // next entry of "secen_sequence"; saved
    float PKInTime = 0;    // real time when the contest clock started
    int PKNowTime = 0;     // seconds on the contest clock
    int PKAllTime = 0;     // zeroed when the app loses focus
    int DoubleGoldNum = 0; // plain gold claims since the multiplier video; saved

    ZafirelData PlayBodyData;
    ZafirelData NPCBodyData;
    std::vector<int> PlayerScoreList;  // groups 0 to 3
    std::vector<int> NPCScoreList;
    int PlayerAllScore = 0;
    int NPCAllScore = 0;
    int PlayerBonus = 0;    // theme bonus inside the total
    int NPCBonus = 0;
    int PlayerAddScore = 0; // pet effect inside the total (>= 0)
    int NPCAddScore = 0;    // pet effect inside the total (<= 0)
    int NPCHeadID = 0;
    bool isPlayerWin = false;

    // The comment columns of the screen on show.
    std::vector<std::shared_ptr<PKDialog>> DialogList;
    std::vector<std::shared_ptr<PKDialog>> DialogList2;

    // The current pet's gift (the pets keep them); 0 without a pet.
    float GoldMagnification = 0;
    float ScoreMagnification = 0;
    float NpcScoreMagnification = 0;
    int GoldMagnificationUpperLimit = 0;
    int ScoreMagnificationUpperLimit = 0;
    int NpcScoreMagnificationUpperLimit = 0;

    std::vector<int> UnlockSceneList;  // special scenes unlocked; saved
    int PkBgmIndex = 0;                // 0 to 3; saved

    // Where the contest draws its integers (min <= n < maxExclusive): the
    // runtime's random source unless a test scripts the draws.
    std::function<int(int min, int maxExclusive)> RandomRange;
    // A draw of RandomRange held to its range; `min` when the range is empty.
    int Draw(int min, int maxExclusive) const;

    PKData();

    // Loads the tables ("Table/score" once a growth stage was received,
    // else "Table/score_new"), reads the saved keys, and installs the
    // wardrobe's theme-bonus hook and the focus-loss reset of PKAllTime.
    void Init();

    // Each: a missing id logs and yields the first row. Nullable: null only
    // when the table is empty.
    const ScoreJsonObject* GetScoreForID(int id) const;
    const ThemeJsonObject* GetThemeForID(int id) const;
    const NPCRandomNameJsonObject* GetNPCRandomNameForID(int id) const;

    // A new opponent (name, head) and the next scene.
    void CreateNPCData();
    // Moves the scene sequence on (skipping locked special scenes), sets
    // pksceneID and saves the flag.
    void GetNowSceneID();
    // Scores the player's outfit, dresses and scores the NPC, decides the
    // result and picks the reveal animations.
    void SavePlayDressData(const ZafirelData& data);
    // True while dressing for a contest and `dressID` earns the scene's bonus.
    bool GetDressidForScene(int dressID) const;
    // The current scene's bonus dress ids, in table order.
    std::vector<int> SceneBonusDressIds() const;
    void CleanPKData();
    void RandomPKScoreAni();
    // 1: every bubble of DialogList; any other value: of DialogList2.
    void ResetDialogList(int listNum);
    void UnlockScene(int sceneId);
    // "pkbgm1" to "pkbgm4" in turn, also across launches.
    std::string GetPkBgm();
    void StartPKTimeUp();
    void StopPKTimeUp();

    // Plain gold claim: one more; saved.
    void AddDoubleGoldNum();
    // The multiplier video was watched; saved.
    void ResetDoubleGoldNum();

    // The NPC outfits (public for the tutorial and tests).
    void GuideNPCDress();
    void RandomNPCDress(int level);
    void NpcDressForTheme();
    void CalculateOverType();

private:
    void TimeUp() { PKNowTime += 1; }
    std::vector<int> SceneSequence() const;
    bool IsPlayable(int sceneId) const;
    void SaveSceneFlag() const;
    bool timing_ = false;
};

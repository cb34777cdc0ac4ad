#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/tables/TableMap.h"
#include "framework/utils/SingleTon.h"
#include "game/dress/tables/GrowupJsonObject.h"
#include "platform/tween/Sequence.h"

namespace engine {
class Node;
}
class SpineItem;

// The growth road: stages reached by the heart total, each paying once a
// gold reward and a suit. Keeps the received stages (saved) and the bobbing
// hands of the growth screen's items while that screen is open.
class GrowthData : public SingleTon<GrowthData> {
public:
    TZ::TableMap<int, GrowupJsonObject> GrowupTableDic;
    std::vector<int> GrowthUnlock;  // received stages, "Orvik_UnlockGrowthData"
    // Absent unless the growth screen has built its items. A null entry is a
    // stopped hand.
    std::optional<std::map<int, tween::SequencePtr>> GrowthSequenceDic;

    void Init();
    // Each stage must need more hearts than the one before it (the first
    // more than none), or its bar could never fill: the road ends before
    // the first stage that does not, with a log line.
    void CheckRoad();
    // Nullable: null only when the table is empty (a missing id logs and
    // yields the first row).
    const GrowupJsonObject* GetGrowupForID(int id) const;

    // Records the stage once and unlocks its dresses (marked new); false
    // when it was recorded already. The stage's gold is paid by the caller.
    bool SaveGrowthUnlock(int id, const std::string& dressStr);
    // Unlocks the dresses only.
    void SaveGrowthUnlock(const std::string& dressStr);
    // Puts each '#'-separated piece on the character, in order.
    static void DressBody(const std::string& str, SpineItem& spineItem, int type);
    static void DressBody(const std::string& str, SpineItem& spineItem);

    // True when some stage is reached and not received.
    bool GetGrowthReward() const;
    bool GetGrowthReward(int NowHeart) const;
    // The lower end of the current stretch of the road (0 within the first
    // two stages).
    int GetLastGrowthTotalLikes() const;
    // The first stage neither reached nor received; 0 when none.
    int GetTargetGrowthTotalLikes() const;
    int GetTargetGrowthID() const;
    // The last stage the shown (old) or current (new) heart total reaches; 0 when none.
    int GetOldGrowthFlag() const;
    int GetNewGrowthFlag() const;

    void PlayHandAnim(engine::Node* hand, float startPos, int id);
    void StopHandAnim(engine::Node* hand, int id);
    void CleanSequenceDic();

private:
    bool Received(int id) const;
    // Nullable: the first row neither reached nor received.
    const GrowupJsonObject* FirstOpenStage() const;
    int LastReachedBy(int hearts) const;
};

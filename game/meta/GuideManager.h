#pragma once
#include <map>
#include <memory>
#include <vector>

#include "framework/utils/SingleTon.h"
#include "game/meta/guide/GuideInfo.h"
#include "game/meta/guide/GuideTypes.h"

class GuideBase;

// The tutorial: the steps of "Table/Guide" for the player's A/B group, run
// one at a time in `Order`. The game reports a step's activity as done with
// CompleteGuide; only that saves progress ("Orvik_GuideIndex", the last
// completed step) and starts the next step. A later run resumes after it.
class GuideManager : public SingleTon<GuideManager> {
public:
    std::map<int, GuideInfo> GuideTable;
    std::vector<int> GuideOrder;
    bool OpenGuide = true;
    // Nullable: the running step, null when none.
    std::shared_ptr<GuideBase> CurrentGuide;

    ~GuideManager();

    void Init();
    void StartGuide();
    void CompleteGuide(GuideConst guide) { CompleteGuide(static_cast<int>(guide)); }
    void CompleteGuide(int guideID);
    bool CheckCurrentGuide(GuideConst guideId) const;
    bool CheckGuideAllComplete() const;
    bool CheckLastGuide(int guideId) const { return guideId == GetGuideID(); }

    // The last completed step, -1 before the first.
    int GetGuideID() const;
    void SetGuideID(int id);

private:
    static std::shared_ptr<GuideBase> CreateStep(int type);
};

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace TZ {

enum class MatchMode { Horizontal = 0, Vertical = 1 };

// The launcher: the one component of the first scene that brings the
// framework up in order, starts the game, turns touches into
// OnMouseClickDown, hands finished rewarded videos to the main thread and
// reports leaving and returning to the app. Later parts start their timed
// sequences on it.
class GameLanuch : public engine::Component {
public:
    // Nullable: null until the launcher is created, and after it is gone.
    static inline engine::Ref<GameLanuch> instance;

    MatchMode matchMode = MatchMode::Vertical;
    bool IsPad = false;
    bool isDebug = false;
    bool isGM = false;
    float beforeTime = 0;
    float exitTime = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void Fields(engine::Fields& f) override;

    void Init();
    void PadMode();
    void Regist();
    void GameStart();
    void LoadSene(const std::string& sceneName);
    std::string GetCountryStr() const { return "us"; }
    int Country() const { return 1; }

    // Play-time steps of a focus loss (clearing the contest, home and
    // dressing timers, saving the online times): each checks itself whether
    // the game data is initialised. Run after the save file is synced.
    void AddFocusLostStep(std::function<void()> step) { focusLostSteps_.push_back(std::move(step)); }

private:
    engine::Routine StartUp();
    void RunInitStep(int slot);
    void InitCommonData() { RunInitStep(0); }
    void InitPanelController() { RunInitStep(1); }
    void InitClickEffect() { RunInitStep(2); }
    void InitSDKManager() { RunInitStep(3); }

    std::vector<std::function<void()>> focusLostSteps_;
};

}  // namespace TZ

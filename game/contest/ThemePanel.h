#pragma once
#include <vector>

#include "framework/panels/PanelBase.h"
#include "framework/utils/RepeatTimer.h"
#include "platform/engine/Object.h"
#include "platform/tween/Sequence.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

// Opens every contest: makes the opponent, rolls its head like a slot
// machine, then spins the strip of scene pictures until the contest's scene
// stops in the centre. Start leads to the matching screens; again moves on
// to the next scene of the contest sequence and spins once more.
class ThemePanel : public TZ::PanelBase {
public:
    static constexpr int kHeadRolls = 20;
    static constexpr float kHeadStep = 0.1f;
    static constexpr int kSlowSteps = 6;

    std::vector<int> sceneList;
    int curIndex = 0;
    int headID = 1;
    bool AniEND = false;
    tween::SequencePtr LightTween;
    float itemWidth = 674;
    float itemSpacing = 20;
    TZ::RepeatTimer headRoll;

    engine::Ref<engine::Node> themeContet;  // "bg/middle/Mask/themeContet"
    engine::Ref<engine::Image> rolespr;     // "bg/top/roleBan/spr"
    engine::Ref<engine::Image> npcspr;      // "bg/top/npcBan/spr"
    engine::Ref<engine::Text> roleText;     // "bg/top/roleBan/nameBan/Text"
    engine::Ref<engine::Text> npcText;      // "bg/top/npcBan/nameBan/Text"
    engine::Ref<engine::Button> startBtn;   // "bg/down/startBtn", text "Text"
    engine::Ref<engine::Button> againBtn;   // "bg/down/againBtn", text "Text"
    engine::Ref<engine::Text> startText;
    engine::Ref<engine::Text> againText;
    engine::Ref<engine::Text> sceneText;    // "bg/middle/SceneTitle/Text"
    engine::Ref<engine::Node> mb;           // "bg/mb", blocks the strip while it spins

    void OnInit() override;
    void Inited() override;
    void OnDestroy() override;

    void HeadStep();
    void RollEnd();
    void DrawStrip();
    void SpinStrip();
    void StartHandle();
    void AgainHandle();

private:
    void SetButtonsGrey(bool grey);
    void GoLoading();
};

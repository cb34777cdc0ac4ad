#pragma once
#include <memory>

#include "framework/panels/PanelBase.h"
#include "game/contest/PKDialogColumns.h"
#include "platform/engine/Object.h"
#include "platform/tween/Sequence.h"

class PetItem;
class SpineItem;
namespace engine {
class Node;
class Slider;
class Text;
}  // namespace engine

// The verdict: both characters side by side, comment columns, each score
// group flying into the two totals, then the pet's effect, the theme
// bonuses, the winner's mark and, 2 s later, the result screen.
class PKScorePanel : public TZ::PanelBase {
public:
    static constexpr int kGroups = 4;

    // One side of the reveal.
    struct Side {
        engine::Ref<engine::Node> bodyPanel;  // "BodyPanel"
        engine::Ref<engine::Node> bodyPoint;  // "BodyPoint"
        engine::Ref<engine::Node> clickPoint; // "BodyPoint/click", the flying light
        engine::Ref<engine::Slider> slider;   // "BodyPoint/PlayerSlider" or "NPCSlider"
        engine::Ref<engine::Text> score;      // "BodyPoint/Text"
        engine::Ref<engine::Node> win;        // "BodyPoint/win"
        engine::Ref<engine::Node> bonus;      // "BounsBan"
        int scoreNum = 0;                     // the running total shown
        tween::SequencePtr light;             // the side's reveal sequence
    };

    Side player;  // "bg/PlayerBan"
    Side npc;     // "bg/NPCBan"
    engine::Ref<engine::Node> PetNode;        // "bg/PlayerBan/BodyPoint/PetNode"
    engine::Ref<engine::Node> PetPoint;       // "bg/PlayerBan/BodyPoint/PetPoint"
    engine::Ref<engine::Text> PetScoreText;   // "bg/PlayerBan/BodyPoint/PetPoint/Text"
    std::shared_ptr<SpineItem> playerSpine;
    std::shared_ptr<SpineItem> NPCSpine;
    std::shared_ptr<::PetItem> PetItem;  // the pet out, or none
    PKDialogColumns columns;

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void OnDestroy() override;

    void PetStep();
    void BonusStep();
    void WinnerStep();

private:
    void FindSide(Side& side, engine::Node* ban, const char* sliderName);
    void BuildReveal(Side& side, const std::vector<int>& groups, bool playerSide);
    void SliderStep(const tween::SequencePtr& seq);
};

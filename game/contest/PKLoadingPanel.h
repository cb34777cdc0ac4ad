#pragma once
#include "framework/panels/PanelBase.h"
#include "platform/engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Both contestants' heads and names for 3.5 s, while the dressing screen
// opens underneath in contest mode.
class PKLoadingPanel : public TZ::PanelBase {
public:
    static constexpr float kCover = 3.5f;

    engine::Ref<engine::Image> playerHead;  // "bg/PlayerHeadBan/spr"
    engine::Ref<engine::Image> NPCHead;     // "bg/NPCHeadBan/spr"
    engine::Ref<engine::Text> playerName;   // "bg/PlayerHeadBan/Text"
    engine::Ref<engine::Text> NPCName;      // "bg/NPCHeadBan/Text"

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
};

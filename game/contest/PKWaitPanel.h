#pragma once
#include <memory>

#include "framework/panels/PanelBase.h"
#include "framework/utils/RepeatTimer.h"
#include "game/contest/PKDialogColumns.h"
#include "platform/engine/Object.h"

class SpineItem;
namespace engine {
class Node;
class Text;
}  // namespace engine

// The four-second "matching" countdown after the contest outfit is
// finished: the player's character, two columns of comments, then the
// score reveal.
class PKWaitPanel : public TZ::PanelBase {
public:
    int time = 3;
    std::shared_ptr<SpineItem> playerSpine;
    PKDialogColumns columns;  // DialogTween, DialogTween2
    TZ::RepeatTimer countdown;

    engine::Ref<engine::Node> playerBodyPanel;  // "bg/BodyPanel"
    engine::Ref<engine::Node> DialogPanel;      // "bg/DialogView/dialogPanel"
    engine::Ref<engine::Node> DialogPanel2;     // "bg/DialogView/dialogPanel2"
    engine::Ref<engine::Text> timeText;         // "bg/TimeBan/ban/Text"
    engine::Ref<engine::Text> titleText;        // "bg/TimeBan/title/Text"
    engine::Ref<engine::Text> hintText;         // "bg/TimeBan/TextBan/Text"

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void OnDestroy() override;

private:
    void ShowTime();
};

#pragma once
#include <string>

#include "framework/panels/PanelBase.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The profile pop-up: head picture, name, hearts and the contest record.
class HeadPanel : public TZ::PanelBase {
public:
    engine::Ref<engine::Button> closeBtn, headBtn;
    engine::Ref<engine::Text> heartText, sessionAllText, sessionText, oddsText, scoreText, titleText, nameText;
    engine::Ref<engine::Image> headspr;

    // Wins per hundred contests, truncated; 0 without wins or contests.
    static int WinRate(int winNum, int sessionNum);

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void Destroy(TZ::PanelBase* panel, const std::string& name) override;

    void UpdateHeadImage();
    void InitText();
    void CloseBtnCallBack();
    void OpenChooseHeadPanel();
};

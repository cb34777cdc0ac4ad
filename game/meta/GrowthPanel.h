#pragma once
#include <map>
#include <memory>

#include "framework/panels/PanelBase.h"
#include "game/meta/GuideType.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

class GrowthItem;
namespace engine {
class Button;
class ScrollRect;
class Text;
}  // namespace engine

// The growth road in place of the home screen: one item per stage, highest
// at the top; on opening the bars run from the hearts shown last time to
// the hearts now, stage by stage, while touches are held off.
class GrowthPanel : public TZ::PanelBase {
public:
    static constexpr float kStageSeconds = 0.5f;

    engine::Ref<engine::Button> goldBtn, closeBtn;
    engine::Ref<engine::ScrollRect> growthScroll;
    engine::TemplateData growthItem;  // nullable: null when the item template is missing
    engine::Ref<engine::Node> hand, mb;
    engine::Ref<engine::Text> goldText, heartText;
    std::map<int, std::unique_ptr<GrowthItem>> ItemDic;

    GrowthPanel();
    ~GrowthPanel() override;

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void OnDestroy() override;

    void InitUI();
    void InitSliderPos();
    void InitSliderAni();
    void InitText();
    void ContinueGuide(GuideType type);
    void OpenGuide(GuideType oldType, GuideType Type, bool isShow, bool isSave);
    void CloseBtnCallBack();
    void OpenShopPanel();

private:
    engine::Routine ReleaseTouchesAfter(float seconds);
    bool listening_ = false;
};

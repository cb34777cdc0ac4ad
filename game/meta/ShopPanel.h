/*
 * Declares a panel that keeps weakly checked references to its widgets and owns one controller
 * object per tab, while the tabs' nodes are held separately.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/panels/PanelBase.h"
#include "platform/engine/Resources.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine
class DailyPanel;
class PayPanel;

// The shop window with its two tabs: the daily offers and the purchases.
class ShopPanel : public TZ::PanelBase {
public:
    engine::Ref<engine::Node> bg;
    engine::TemplateData dailyItem, payItem;  // nullable: null when missing
    engine::Ref<engine::Node> dailyCheck, payCheck;
    engine::Ref<engine::Button> dailyBtn, payBtn, closeBtn;
    engine::Ref<engine::Text> dailyText, payText, titleText;
    // These types are only forward-declared here, so the destructor must stay out of line, in a
    // source file that includes both headers.
    std::unique_ptr<DailyPanel> dailyPanel;
    std::unique_ptr<PayPanel> payPanel;

    ShopPanel();
    ~ShopPanel() override;
    void OnInit() override;
    void Inited() override;
    void InitUI();
    void OpenDailyPanel();
    void OpenPayPanel();
    void CloseBtnCallBack();
    void Destroy(TZ::PanelBase* panel, const std::string& name) override;

private:
    void ShowTab(bool daily);
    engine::Ref<engine::Node> dailyView_, payView_;
};

/*
 * Declares the panel that owns the head choice's view references and its HeadItem objects.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/panels/PanelBase.h"
#include "game/contest/HeadItem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

// The head choice: one toggle per head picture, over the profile.
class ChooseHeadPanel : public TZ::PanelBase {
public:
    engine::TemplateData headItem;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::ScrollRect> chooseScroll;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> headspr;
    // Held by pointer because each item's toggle listener captures the item's address; the items
    // must not move when the vector grows, and must live as long as their toggles can still
    // report.
    std::vector<std::unique_ptr<HeadItem>> items;

    void OnInit() override;
    void Inited() override;
    void Destroy(TZ::PanelBase* panel, const std::string& name) override;

    void UpdateHeadImage();
    void InitHeadData();
    void CloseBtnCallBack();
};

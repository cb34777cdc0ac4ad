#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/panels/PanelBase.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"

namespace engine {
class Button;
class Image;
class Node;
class ScrollRect;
}  // namespace engine
class ActionItem;

// What the two photo screens share: the parts under "bg", the six pose cells,
// the capture of the character area into the gallery with its preview, and
// the pose marks. Each screen adds its background cells and its leaving.
class PhotoPanelBase : public TZ::PanelBase {
public:
    engine::TemplateData actionItem;
    engine::TemplateData bgItem;
    engine::Ref<engine::Node> pictureBan;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> photoBtn;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Node> bodyPanel;
    engine::Ref<engine::ScrollRect> actionScroll;
    engine::Ref<engine::ScrollRect> bgScroll;
    engine::Ref<engine::Image> spr;
    engine::Ref<engine::Node> pictureBg;
    engine::Ref<engine::Node> cutPanel;
    std::vector<std::unique_ptr<ActionItem>> actionItems;

    ~PhotoPanelBase() override;

    void BackBtnCallBack();
    void PhotoBtnCallBack();
    void UpdateCutUI(const std::string& str);

protected:
    // Loads the cell templates and finds the parts.
    void FindParts(const std::string& bgItemPath);
    void MakePoseCells();
    // Nullable: a new cell from `cell` under the scroll's content.
    engine::Node* NewCell(const engine::TemplateData& cell, engine::ScrollRect* scroll);
    virtual void SelectBackgrounds(int id) = 0;
    static void Hook(engine::Button* button, std::function<void()> handler);

private:
    void ShowControls(bool show);
    // `saved`: the picture reached the album; the toast says which.
    void ShowPicture(engine::TexturePtr picture, bool saved);
};

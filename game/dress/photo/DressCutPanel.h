#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/dress/photo/PhotoPanelBase.h"

class DressBgItem;
class SpineItem;

// The photo screen after a finished dressing: the home character over a
// chosen background, six poses, the background cells (some unlocked by a
// rewarded video), the capture, and the way on to the dress-end rewards or
// home.
class DressCutPanel : public PhotoPanelBase {
public:
    engine::Ref<engine::Image> bg;
    std::shared_ptr<SpineItem> MainRole;
    std::vector<std::unique_ptr<DressBgItem>> bgItems;

    ~DressCutPanel() override;

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void Destroy(TZ::PanelBase* panel, const std::string& name) override;

    void TryOpenDessEndPanel();
    void CloseBtnCallBack();
    void ChangeSpineAction(const std::string& actionName);
    void ChangeMainBg(int index);

protected:
    void SelectBackgrounds(int id) override;

private:
    void InitMainBody();
    void InitItem();
    void ShowBg();
    bool listening_ = false;
};

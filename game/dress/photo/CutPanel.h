#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/dress/photo/PhotoPanelBase.h"

class BgItem;

// The home screen's photo mode, over the home screen: poses play on the home
// character, a background cell changes the home background (and keeps it),
// and the capture takes the character area. Closes through its "CloseCut"
// animation, whose event hands back to the home screen.
class CutPanel : public PhotoPanelBase {
public:
    std::vector<std::unique_ptr<BgItem>> bgItems;

    ~CutPanel() override;

    void OnInit() override;
    void Inited() override;
    void Destroy(TZ::PanelBase* panel, const std::string& name) override;

    void CloseBtnCallBack();
    void ChangeSpineAction(const std::string& actionName);
    void ChangeMainBg(int index);

protected:
    void SelectBackgrounds(int id) override;

private:
    bool listening_ = false;
};

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/dress/photo/PhotoPanelBase.h"

class BgItem;

// The home screen's photo mode, over the home screen: poses play on the home
// character and a background cell shows its background behind it, for the
// photo only: nothing is stored, and leaving (the "CloseCut" animation, whose
// event hands back to the home screen) puts the home screen back as it was.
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
    int photoBg_ = -1;  // the background of the photo being taken; -1 the home one
};

#pragma once
#include <memory>
#include <string>

#include "framework/panels/PanelBase.h"
#include "framework/utils/RepeatTimer.h"
#include "game/dress/tables/BigEquipType.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"

namespace engine {
class Button;
class Image;
class Node;
class ScrollRect;
}  // namespace engine

class DressItemVideo;
class SpineItem;

// The dressing screen, opened with OpenDressType::Dress (the player's own
// characters) or OpenDressType::PK (an outfit for a contest). It owns the
// character being dressed, the category tabs, the pooled item grid, the
// unlock pop-up, the zoom on the head, the change effects and the talk
// around the outfit (a recommendation, or the opponent's progress).
class DressPanel : public TZ::PanelBase {
public:
    engine::TemplateData typeItem, dressItemScroll, videoBanItem;
    engine::Ref<engine::Node> ColorScroll, mb, dressmb, bodyAni, faceStar, dialogBan;
    engine::Ref<engine::Image> bg, pkbg, pkPro, playerImg;
    engine::Ref<engine::Node> bodyPanel, ItemPanel;
    engine::Ref<engine::ScrollRect> TypeScroll;
    std::shared_ptr<DressItemVideo> VideoPanel;
    engine::Ref<engine::Button> interGiftForTop, interGiftForMiddle;
    bool isRoleScale = true;  // whole body shown; false while zoomed on the head
    bool isTipCom = false;
    int TipTime = 0;
    int ShowTipTime = 20;
    int ComTipTime = 180;
    std::shared_ptr<SpineItem> RecommendSpine;
    float targetDress = 0;
    TZ::RepeatTimer AniInterval;

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void OnShowed() override;
    void Destroy(TZ::PanelBase* panel, const std::string& name) override;

    void InitUI();
    void InitDressItem();
    void InitVideoBan();
    void InitDressPath();
    void UpdateDressGroup(BigEquipType bigID);
    void UpdateBodyDressGroup();
    void RemoveOverItem(int num);
    void UpdateDressPanelUI(bool isColor, bool isShowScroll);
    void UpdateRoleScale();
    void OpenDressItemVideoPanel(int dressID);
    void PlayAniAndSound(int type);
    void CheckRecommendDress(int dressID);
    void TimeUp();
    void OpenPKRewardPanel();
    void InitDialogData();
    void ShowDialog(std::function<void()> call);
    void PlayRecommendDress();
    void OpenPlayerDiaLog(const std::string& txt);
    void InitTipTime();

    // The hidden-grid position of the character for a screen `height` pixels high.
    static int HiddenGridY(int height);

private:
    // Fills the grid from (dress id, colour row) pairs of the source.
    void FillGrid(const std::vector<std::pair<int, const struct ColorJsonObject*>>& source);
    void InitPKRole();
    void InitNormalRole();
    void RestartEffect(const char* path);
    engine::Routine After(float seconds, std::function<void()> action);
    bool listening_ = false;
    bool timeUpListening_ = false;
};

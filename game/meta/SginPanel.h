#pragma once
#include <string>
#include <vector>

#include "framework/panels/PanelBase.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

// The seven-day sign-in calendar. Day 1 is the day of the first opening;
// each day's reward is granted when the panel shows on that day, and a
// rewarded advertisement claims the earliest day not yet claimed. Its state
// lives in the settings store.
class SginPanel : public TZ::PanelBase {
public:
    static constexpr int kDays = 7;

    engine::Ref<engine::Button> heartBtn, goldBtn, ReceiveBtn;
    engine::Ref<engine::Node> ItemGroup;
    std::string FirstDate;
    int TargetDay = 0;
    int Today = 0;
    int ReceiveDay = 0;
    std::vector<int> ReceiveData;
    std::vector<int> UnReceiveData;
    bool isFirst = true;
    bool FirstShow = false;

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void OnShowed() override;
    void InitData();
    void VideoHandle();
    void ReceiveHandle(bool isVideo);
    void UpdateUI();
    // China time now, in the calendar's date format.
    static std::string getNowDay();

    // The global row of day index `d`: "day<d+1>_reward".
    static std::string RewardRowName(int d) { return "day" + std::to_string(d + 1) + "_reward"; }

private:
    void Grant(int d);
    void ShowGold();  // the gold owned, on the calendar's gold button
    void SetReceivedData(int d);
    engine::Node* Item(int i) const;
};

#pragma once
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/utils/RepeatTimer.h"

// The analytics SDK's facade: it keeps the first start date, open counts per
// build version, the first start of each day, the online-time tick and the
// time away from focus. It sends nothing. Nothing in the game creates it.
class PVX_SDK {
public:
    std::string registerDate, lastOpenDate;
    int targetDay = 1;
    int userDay = 1;
    int focusTime = 0;  // milliseconds since start at the last focus loss

    // The game's online-time counter in seconds, which this layer cannot see;
    // the game installs it where it keeps the counter. Unset: the tick counts
    // nothing.
    static inline std::function<double&()> OnLineTime;

    PVX_SDK() = default;
    PVX_SDK(const PVX_SDK&) = delete;
    PVX_SDK& operator=(const PVX_SDK&) = delete;
    ~PVX_SDK() { tick_.Kill(); }

    void InitAnalytics();
    void initTagetDay();
    void openTimeTick();
    void SendRunTime();
    // The open event's values ("count", "life_first", "day_first"); not sent.
    nlohmann::json SendAppOpen();
    int GetOpenCount();
    bool CheckLifeFirst();
    bool CheckDayFirst();
    // Returns the time away in milliseconds when focus comes back, else 0.
    int OnFocus(bool isFocus);

    void OnNewEvent(const std::string& /*eventName*/) {}
    void OnNewEvent(const std::string& /*eventName*/, const std::string& /*key*/, const std::string& /*value*/) {}
    void OnNewEvent(const std::string& /*eventName*/, const std::map<std::string, std::string>& /*values*/) {}
    void SetProperty(const std::string& /*key*/, const std::string& /*value*/) {}
    void SetAfSource(const std::string& /*source*/) {}
    void SetChannelAB(const std::string& /*channel*/) {}
    void SetAfCampaign(const std::string& /*campaign*/) {}
    void FlushCurrentUserInfo() {}
    std::string GetOnlineParamsByKey(const std::string& /*key*/) { return ""; }

private:
    TZ::RepeatTimer tick_;
};

#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "framework/utils/SingleTon.h"

// The identifiers of the ad, attribution and crash-report SDKs. The product's
// ids and keys are settings of the build, read from the configuration file
// "Config/SDKIDIDConfig" (JSON by field name) when it ships one; none is
// written into the code, and none is logged.
struct SDKIDIDConfig {
    std::string BuglyId, PVXId, TpAppId, TpRewardVideoId, TpInsertId, TpBannerId, TpSpId, AfDevKey, AfAppId, TpAdmobAppID,
        appLovinID, MintegralAppID, MintegralAppKey;
    int iosTeamIDConfig = 0;  // iOS signing only
    std::string iosTeamID, ProjectId;

    // The shipped configuration (read once per run); empty without the file.
    static const SDKIDIDConfig& Get();
    static void Reload();
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SDKIDIDConfig, BuglyId, PVXId, TpAppId, TpRewardVideoId, TpInsertId,
                                                TpBannerId, TpSpId, AfDevKey, AfAppId, TpAdmobAppID, appLovinID,
                                                MintegralAppID, MintegralAppKey, iosTeamIDConfig, iosTeamID, ProjectId)

struct SDKID {
    static inline std::string ProjectId, BuglyId, AfDevKey, AfAppId, PVXId, TpAppId, TpRewardVideoId, TpInsertId,
        TpBannerId, TpSpId, MintegralAppID, MintegralAppKey;
    // Nothing to set up: the SDKs behind these ids are the host's.
    static void InitIDs() {}
};

// The advertising path's one-shot request timer.
struct ADSTools {
    // One second after the call, once: counts the rewarded and the
    // interstitial pauses of the common data and re-opens their requests
    // when the repetition time is reached.
    static void initTimer();
};

namespace TZ {
// The screens the detailed advertising tracking tells apart; the game names none.
enum class DetailInsertScene : int {};
enum class DetailRewardItemScene : int {};
}  // namespace TZ

// Empty hooks of the analytics SDK; a closed interstitial reports its scene.
class AnalyticsTools : public TZ::SingleTon<AnalyticsTools> {
public:
    TZ::DetailInsertScene m_detailInsertScene{};
    TZ::DetailRewardItemScene m_detailRewardItemScene{};

    void EventDetailInsertADTrack(TZ::DetailInsertScene /*scene*/) {}
    void EventDetailRewardADTrack(TZ::DetailRewardItemScene /*scene*/) {}
    void EventTrack(const std::string& /*eventName*/) {}
    void EventTrack(const std::string& /*eventName*/, const std::string& /*parameter*/, const std::string& /*value*/) {}
};
struct AppReview {
    static void OpenReview() {}
};
// The attribution SDK is the host's; the game side has nothing to hold.
class AFSDK : public TZ::SingleTon<AFSDK> {};

#pragma once

namespace TZ {

// The advert counters and switches over the settings store, as both holders
// (the advertising controller's and the SDK adaptor's) expose them. The two
// play counts are cached (shared by both holders); the rest read through.
class AdCounterHolder {
public:
    int IntsertAdsNum() const;
    void SetIntsertAdsNum(int value);
    int StimulateAdsNum() const;
    void SetStimulateAdsNum(int value);

    bool UnlockAllBannerAds() const;
    void SetUnlockAllBannerAds(bool value);
    bool UnlockAllInsertAds() const;
    void SetUnlockAllInsertAds(bool value);
    bool UnlockAllStimulateAds() const;
    void SetUnlockAllStimulateAds(bool value);

    int StimulateAdsRequireNum() const;
    void SetStimulateAdsRequireNum(int value);
    int IntsertAdsRequireNum() const;
    void SetIntsertAdsRequireNum(int value);
};

}  // namespace TZ

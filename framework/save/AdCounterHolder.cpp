/*
 * Gives each counter and switch its settings key. The two play counts go through
 * AdCounterCache::Shared(), while the switches and required counts go to SettingsStore at each
 * call. A holder has no state of its own here, so separate holders see the same values.
 */
#include "framework/save/AdCounterHolder.h"

#include "framework/save/AdCounterCache.h"
#include "framework/save/SettingsStore.h"

namespace TZ {
namespace {

SettingsStore& Store() { return SettingsStore::Instance(); }

}  // namespace

// Once the cache has read this count, a value written straight to the settings store under the
// same key is not seen here.
int AdCounterHolder::IntsertAdsNum() const { return AdCounterCache::Shared().Get(AdCounterCache::Intsert); }
void AdCounterHolder::SetIntsertAdsNum(int value) { AdCounterCache::Shared().Set(AdCounterCache::Intsert, value); }
int AdCounterHolder::StimulateAdsNum() const { return AdCounterCache::Shared().Get(AdCounterCache::Stimulate); }
void AdCounterHolder::SetStimulateAdsNum(int value) {
    AdCounterCache::Shared().Set(AdCounterCache::Stimulate, value);
}

// An absent switch reads as off, and so does a stored int other than 1.
bool AdCounterHolder::UnlockAllBannerAds() const { return Store().GetBool("UnlockAllBannerAds", false); }
void AdCounterHolder::SetUnlockAllBannerAds(bool value) { Store().SetBool("UnlockAllBannerAds", value); }
bool AdCounterHolder::UnlockAllInsertAds() const { return Store().GetBool("UnlockAllInsertAds", false); }
void AdCounterHolder::SetUnlockAllInsertAds(bool value) { Store().SetBool("UnlockAllInsertAds", value); }
bool AdCounterHolder::UnlockAllStimulateAds() const { return Store().GetBool("UnlockAllStimulateAds", false); }
void AdCounterHolder::SetUnlockAllStimulateAds(bool value) { Store().SetBool("UnlockAllStimulateAds", value); }

// Absent reads as 0. A change made directly in the store shows at the next call.
int AdCounterHolder::StimulateAdsRequireNum() const { return Store().GetInt("StimulateAdsRequireNum", 0); }
void AdCounterHolder::SetStimulateAdsRequireNum(int value) { Store().SetInt("StimulateAdsRequireNum", value); }
int AdCounterHolder::IntsertAdsRequireNum() const { return Store().GetInt("IntsertAdsRequireNum", 0); }
void AdCounterHolder::SetIntsertAdsRequireNum(int value) { Store().SetInt("IntsertAdsRequireNum", value); }

}  // namespace TZ

/*
 * Builds the JSON forms of the statistics parameters and passes them to the interface that init
 * sets up. Maps go through FlatJson, while level and activity progress are wrapped under a fixed
 * key and sent by SetTjParameter.
 */
#include "sdk/tj/TjManager.h"

#include <nlohmann/json.hpp>

#include "sdk/core/CoreManager.h"
#include "sdk/tj/TjAndroid.h"

namespace Kp {

void TjManager::init() {
    if (!mInterface) mInterface = std::make_unique<TjAndroid>();
    mInterface->init();
}

// Keys come out sorted and values stay strings: b=1, a=x gives {"a":"x","b":"1"}.
std::string TjManager::FlatJson(const StringMap& map) { return nlohmann::json(map).dump(); }

// Level 12 is sent as {"level_id":"12"}, a string rather than a number.
void TjManager::SetTjLevelId(const std::string& levelId) { SetTjParameter(nlohmann::json{{"level_id", levelId}}.dump()); }

// The caller's JSON goes in as it is, spacing and key order included.
void TjManager::SetTjActivityProgress(const std::string& json) { SetTjParameter("{\"activities\":" + json + "}"); }

void TjManager::SetTjArtifact(const StringMap& attributes) {
    const std::string json = FlatJson(attributes);
    if (auto* core = CoreManager::Instance()) core->Log("TJ", "SetTjArtifact = " + json);
    mInterface->SetTjArtifact(json);
}

// With TjAndroid only the log line results, as it keeps the empty base method.
void TjManager::SetTjExtraData(const StringMap& attributes) {
    const std::string json = FlatJson(attributes);
    if (auto* core = CoreManager::Instance()) core->Log("TJ", "SetTjExtraData = " + json);
    mInterface->SetTjExtraData(json);
}

void TjManager::SetCommonParameter(const StringMap& dic) { mInterface->SetCommonParameter(FlatJson(dic)); }

}  // namespace Kp

/*
 * Builds the parts of a signed feedback request as plain strings. Body makes the JSON, Sign hashes
 * it with the project, device and time, Headers carries the hash, and ServiceAddress and Address
 * form the URL. No state is kept, so the caller must use the same request time throughout.
 */
#include "game/meta/FeedBackPost.h"

#include <nlohmann/json.hpp>

#include "framework/ui/CurrentBundleVersion.h"
#include "framework/ui/GardenTools.h"
#include "game/dress/GameData.h"

namespace FeedBackPost {

std::string Body(const Message& message, const std::string& projectId) {
    nlohmann::ordered_json info;
    info["projectChannel"] = kChannel;
    info["projectVersion"] = CurrentBundleVersion::version;
    // Category 4 becomes "1-4".
    info["type"] = "1-" + std::to_string(message.toggleType);
    info["email"] = message.email;
    info["content"] = message.content;
    nlohmann::ordered_json record;
    record["device"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : GameData::GetInstance().GetDeviceData()) record["device"][key] = value;
    record["deviceNum"] = message.deviceNum;
    record["eventInfo"] = std::move(info);
    record["projectId"] = projectId;
    // An indent of -1 keeps everything on one line. Sign hashes these exact bytes, so the string
    // must be sent unchanged.
    return record.dump(-1, ' ', true);
}

std::string Sign(const std::string& projectId, const std::string& deviceNum, const std::string& requestTime,
                 const std::string& body) {
    return GardenTools::GetMD5Hash(projectId + ":" + deviceNum + ":" + requestTime + ":" + body);
}

std::vector<std::pair<std::string, std::string>> Headers(const std::string& sign, const std::string& requestTime) {
    return {{"apiSign", sign}, {"requestTime", requestTime}};
}

std::string ServiceAddress(const std::string& host) { return "https://" + host + kSubmitPath; }

std::string Address(const std::string& serviceAddress, const std::string& requestTime) {
    return serviceAddress + "?requestTime=" + requestTime;
}

}  // namespace FeedBackPost

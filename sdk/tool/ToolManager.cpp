/*
 * Forwards tool calls to one platform implementation and adds two JSON helpers. The request
 * methods return a step for the caller to run, while their Http-named counterparts start that step
 * on this object. init() has to come first, since the forwarding calls use mInterface without a
 * check.
 */
#include "sdk/tool/ToolManager.h"

#include <nlohmann/json.hpp>

#include "sdk/tool/ToolAndroid.h"

namespace Kp {

void ToolManager::init() {
    // An implementation already in place is kept and only initialised again.
    if (!mInterface) mInterface = std::make_unique<ToolAndroid>();
    mInterface->init();
}

std::optional<engine::Routine> ToolManager::Request(const std::string& url, const std::string& requestParams,
                                                    TextCallback onSuccess, TextCallback onError) {
    return mInterface->Request(url, requestParams, std::move(onSuccess), std::move(onError));
}

void ToolManager::HttpRequest(const std::string& url, const std::string& requestParams, TextCallback onSuccess,
                              TextCallback onError) {
    if (auto step = Request(url, requestParams, std::move(onSuccess), std::move(onError))) StartRoutine(std::move(*step));
}

std::optional<engine::Routine> ToolManager::StreamRequest(const std::string& url, const std::string& requestParams,
                                                          const std::string& tag, TextCallback onSuccess,
                                                          TextCallback onError) {
    return mInterface->StreamRequest(url, requestParams, tag, std::move(onSuccess), std::move(onError));
}

void ToolManager::HttpStreamRequest(const std::string& url, const std::string& value, const std::string& tag,
                                    TextCallback onSuccess, TextCallback onError) {
    // On Android the base's empty step comes back, so nothing starts and neither callback is
    // called.
    if (auto step = StreamRequest(url, value, tag, std::move(onSuccess), std::move(onError))) StartRoutine(std::move(*step));
}

bool ToolManager::IsJson(const std::string& jsonString) {
    // With exceptions off, bad text yields a discarded value; "[1]" parses but is still refused as
    // no object.
    const auto j = nlohmann::json::parse(jsonString, nullptr, false);
    return !j.is_discarded() && j.is_object();
}

std::string ToolManager::DictionaryToJson(const std::map<std::string, std::string>& dict) { return nlohmann::json(dict).dump(); }

}  // namespace Kp

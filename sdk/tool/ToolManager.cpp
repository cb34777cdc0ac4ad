#include "sdk/tool/ToolManager.h"

#include <nlohmann/json.hpp>

#include "sdk/tool/ToolAndroid.h"

namespace Kp {

void ToolManager::init() {
    if (!mInterface) mInterface = std::make_unique<ToolAndroid>();
    mInterface->init();
}

void ToolManager::HttpRequest(const std::string& url, const std::string& requestParams, TextCallback onSuccess,
                              TextCallback onError) {
    if (auto step = mInterface->Request(url, requestParams, std::move(onSuccess), std::move(onError)))
        StartRoutine(std::move(*step));
}

bool ToolManager::IsJson(const std::string& jsonString) {
    const auto j = nlohmann::json::parse(jsonString, nullptr, false);
    return !j.is_discarded() && j.is_object();
}

std::string ToolManager::DictionaryToJson(const std::map<std::string, std::string>& dict) { return nlohmann::json(dict).dump(); }

}  // namespace Kp

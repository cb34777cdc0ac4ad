#pragma once
#include <string>

namespace TZ {

// One entry of the configuration service's answer.
struct CommonConfigData {
    std::string configKey;
    std::string configValue;
    CommonConfigData() = default;
    CommonConfigData(std::string key, std::string value) : configKey(std::move(key)), configValue(std::move(value)) {}
};

}  // namespace TZ

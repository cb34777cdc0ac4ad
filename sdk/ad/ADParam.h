#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/ad/ADResult.h"
#include "sdk/core/records/Error.h"

namespace Kp {

// The host's record of one advertisement result, read by field name.
struct ADParam {
    std::string palatformName;
    std::string msg;
    std::string adName;
    std::string adPos;
    std::string adType;
    std::string adSourceType;
    int adResult = 1;
    int code = 0;
    int ecpm = 0;
    int isPlayAgain = 1;
    int rewardStatus = 0;
    std::string tradeId;
    std::string sid;
    std::string openType;
    int status = 0;
    std::optional<Error> error;

    const std::string& GetPositionName() const { return adName; }
    ADResult GetResult() const;
    int GetEcpm() const { return ecpm; }
    const std::string& GetSid() const { return sid; }
    const std::string& GetAgentName() const { return palatformName; }
    const std::string& GetOpenType() const { return openType; }
    const std::string& GetTradeId() const { return tradeId; }
    bool GetIsPlayAgain() const { return isPlayAgain == 0; }
    ADRewardStatus GetRewardStatus() const;
    std::string ToString() const;
};

void to_json(nlohmann::json& j, const ADParam& p);
void from_json(const nlohmann::json& j, ADParam& p);

}  // namespace Kp

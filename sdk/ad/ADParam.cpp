#include "sdk/ad/ADParam.h"

#include "sdk/core/records/JsonFields.h"

namespace Kp {

ADResult ADParam::GetResult() const {
    if (adResult == 0) return ADResult::Success;
    if (adResult == 1) return ADResult::Failed;
    return ADResult::NotReady;
}

ADRewardStatus ADParam::GetRewardStatus() const {
    if (rewardStatus >= 1 && rewardStatus <= 4) return static_cast<ADRewardStatus>(rewardStatus);
    return ADRewardStatus::NoReward;
}

std::string ADParam::ToString() const { return nlohmann::json(*this).dump(); }

void to_json(nlohmann::json& j, const ADParam& p) {
    j = {{"palatformName", p.palatformName}, {"msg", p.msg},       {"adName", p.adName},
         {"adPos", p.adPos},                 {"adType", p.adType}, {"adSourceType", p.adSourceType},
         {"adResult", p.adResult},           {"code", p.code},     {"ecpm", p.ecpm},
         {"isPlayAgain", p.isPlayAgain},     {"rewardStatus", p.rewardStatus},
         {"tradeId", p.tradeId},             {"sid", p.sid},       {"openType", p.openType},
         {"status", p.status}};
    j["error"] = p.error ? nlohmann::json(*p.error) : nlohmann::json();
}

void from_json(const nlohmann::json& j, ADParam& p) {
    ReadField(j, "palatformName", p.palatformName);
    ReadField(j, "msg", p.msg);
    ReadField(j, "adName", p.adName);
    ReadField(j, "adPos", p.adPos);
    ReadField(j, "adType", p.adType);
    ReadField(j, "adSourceType", p.adSourceType);
    ReadField(j, "adResult", p.adResult);
    ReadField(j, "code", p.code);
    ReadField(j, "ecpm", p.ecpm);
    ReadField(j, "isPlayAgain", p.isPlayAgain);
    ReadField(j, "rewardStatus", p.rewardStatus);
    ReadField(j, "tradeId", p.tradeId);
    ReadField(j, "sid", p.sid);
    ReadField(j, "openType", p.openType);
    ReadField(j, "status", p.status);
    if (auto it = j.find("error"); it != j.end() && it->is_object()) p.error = it->get<Error>();
}

}  // namespace Kp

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

// The result decides a reward, so only a value of the field's own kind counts.
void from_json(const nlohmann::json& j, ADParam& p) {
    ReadExactField(j, "palatformName", p.palatformName);
    ReadExactField(j, "msg", p.msg);
    ReadExactField(j, "adName", p.adName);
    ReadExactField(j, "adPos", p.adPos);
    ReadExactField(j, "adType", p.adType);
    ReadExactField(j, "adSourceType", p.adSourceType);
    ReadExactField(j, "adResult", p.adResult);
    ReadExactField(j, "code", p.code);
    ReadExactField(j, "ecpm", p.ecpm);
    ReadExactField(j, "isPlayAgain", p.isPlayAgain);
    ReadExactField(j, "rewardStatus", p.rewardStatus);
    ReadExactField(j, "tradeId", p.tradeId);
    ReadExactField(j, "sid", p.sid);
    ReadExactField(j, "openType", p.openType);
    ReadExactField(j, "status", p.status);
    if (auto it = j.find("error"); it != j.end() && it->is_object()) p.error = it->get<Error>();
}

}  // namespace Kp

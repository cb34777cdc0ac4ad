#include "sdk/core/records/Error.h"

#include "sdk/core/records/JsonFields.h"

namespace Kp {

std::string Error::ToString() const { return nlohmann::json(*this).dump(); }

void to_json(nlohmann::json& j, const Error& e) {
    j = {{"errMsg", e.errMsg}, {"errCode", e.errCode}, {"err_code", e.err_code}};
}

void from_json(const nlohmann::json& j, Error& e) {
    ReadField(j, "errMsg", e.errMsg);
    ReadField(j, "errCode", e.errCode);
    ReadField(j, "err_code", e.err_code);
}

}  // namespace Kp

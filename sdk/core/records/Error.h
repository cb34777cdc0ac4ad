#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Kp {

// The error part of an advertisement result.
struct Error {
    std::string errMsg;
    std::string errCode;
    std::string err_code;

    const std::string& GetErrMsg() const { return errMsg; }
    // The newer field wins when the host fills it.
    const std::string& GetErrCode() const { return err_code.empty() ? errCode : err_code; }
    std::string ToString() const;
};

void to_json(nlohmann::json& j, const Error& e);
void from_json(const nlohmann::json& j, Error& e);

}  // namespace Kp

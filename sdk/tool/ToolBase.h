#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Routine.h"

namespace Kp {

// The device-tools platform interface; the base does nothing.
class ToolBase {
public:
    using TextCallback = std::function<void(const std::string&)>;
    virtual ~ToolBase() = default;
    virtual void init() {}
    virtual void ShockPhone() {}
    virtual void ShockPhoneTime(int64_t /*millseconds*/) {}
    virtual void ApplicationExit() {}
    virtual void SetKeyEnable() {}
    virtual void ShowToast(const std::string& /*str*/) {}
    // An HTTP POST step to run on a component; the base has none.
    virtual std::optional<engine::Routine> Request(const std::string& /*url*/, const std::string& /*requestParams*/,
                                                   TextCallback /*onSuccess*/, TextCallback /*onError*/) {
        return std::nullopt;
    }
    virtual std::string HexUnicodeToStr(const std::string& /*strDecode*/) { return ""; }
    virtual std::optional<engine::Routine> StreamRequest(const std::string& /*url*/, const std::string& /*value*/,
                                                         const std::string& /*tag*/, TextCallback /*onSuccess*/,
                                                         TextCallback /*onError*/) {
        return std::nullopt;
    }
};

}  // namespace Kp

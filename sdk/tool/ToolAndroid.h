#pragma once
#include "sdk/tool/ToolBase.h"

namespace Kp {

// Device tools on Android, through the host's bridge.
class ToolAndroid : public ToolBase {
public:
    void ShockPhone() override;
    void ShockPhoneTime(int64_t millseconds) override;
    void ApplicationExit() override;
    void SetKeyEnable() override;
    void ShowToast(const std::string& str) override;
};

}  // namespace Kp

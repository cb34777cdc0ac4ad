#pragma once
#include <memory>

#include "framework/utils/http/HttpTransport.h"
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
    // A form POST (an octet stream for the little-game data path).
    std::optional<engine::Routine> Request(const std::string& url, const std::string& requestParams, TextCallback onSuccess,
                                           TextCallback onError) override;

    explicit ToolAndroid(std::shared_ptr<TZ::HttpTransport> transport = TZ::HttpTransport::Default())
        : transport_(std::move(transport)) {}

private:
    std::shared_ptr<TZ::HttpTransport> transport_;
};

}  // namespace Kp

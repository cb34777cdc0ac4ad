#pragma once
#include <map>
#include <string>

#include "sdk/extend/MonoSingleton.h"
#include "sdk/tool/ToolBase.h"

namespace Kp {

// The host's small device services for the SDK and the game: vibration,
// quitting, the back key, a system toast, and an HTTP POST helper.
class ToolManager : public Extend::MonoSingleton<ToolManager, ToolBase>, public Extend::SingletonInterface<ToolManager> {
public:
    static constexpr const char* kObjectName = "ToolManager";
    using TextCallback = ToolBase::TextCallback;

    void init() override;

    void ShockPhone() { mInterface->ShockPhone(); }
    void ShockPhoneTime(int64_t millseconds) { mInterface->ShockPhoneTime(millseconds); }
    void ApplicationExit() { mInterface->ApplicationExit(); }
    void SetKeyEnable() { mInterface->SetKeyEnable(); }
    void ShowToast(const std::string& str) { mInterface->ShowToast(str); }
    std::string HexUnicodeToStr(const std::string& json) { return mInterface->HexUnicodeToStr(json); }
    // The platform's POST step, not started; none where the platform has no HTTP.
    std::optional<engine::Routine> Request(const std::string& url, const std::string& requestParams,
                                           TextCallback onSuccess, TextCallback onError);
    // The platform's POST step, run on this manager's object.
    void HttpRequest(const std::string& url, const std::string& requestParams, TextCallback onSuccess, TextCallback onError);
    // The platform's stream step (none on Android), not started.
    std::optional<engine::Routine> StreamRequest(const std::string& url, const std::string& requestParams,
                                                 const std::string& tag, TextCallback onSuccess, TextCallback onError);
    // The platform's stream step, run on this manager's object.
    void HttpStreamRequest(const std::string& url, const std::string& value, const std::string& tag, TextCallback onSuccess,
                           TextCallback onError);

    // True when the text reads as a JSON object.
    static bool IsJson(const std::string& jsonString);
    static std::string DictionaryToJson(const std::map<std::string, std::string>& dict);
};

}  // namespace Kp

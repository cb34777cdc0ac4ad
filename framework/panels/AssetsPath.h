#pragma once

namespace TZ {

// Resource paths the framework loads itself.
struct AssetsPath {
    static constexpr const char* LoadingPanel = "Prefabs/LoadingPanel";
    static constexpr const char* Toast = "Windows/Toast";
    static constexpr const char* ToastTip = "Prefabs/Common/ToastTip";
    static constexpr const char* ResumePay = "Table/purchase";
    static constexpr const char* Language = "Table/default_language";
};

}  // namespace TZ

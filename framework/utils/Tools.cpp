/*
 * Gathers small helpers: some pass their arguments to named host classes through the bridge,
 * others parse text, read streaming assets or check a saved counter. The language lookup and the
 * refresh step are callbacks installed on the instance from outside; until then, a lookup gives a
 * placeholder and the refresh does nothing.
 */
#include "framework/utils/Tools.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "framework/utils/HostClasses.h"
#include "framework/utils/IGlobalSave.h"
#include "framework/utils/WallClock.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/PathResolver.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/bundles/BundleCache.h"
#include "platform/host/Bridge.h"

namespace TZ {

RepeatTimer Tools::RepeatInterval(bool isTrigger, int repeatCount, float intervalTime,
                                  std::function<void()> repeatAction, std::function<void()> endAction) {
    // Has to come before the next line, which moves the action away. This run is extra: with a
    // repeatCount of 3, a timer that runs to its end brings the total to 4.
    if (isTrigger && repeatAction) repeatAction();
    return RepeatTimer::Start(repeatCount, intervalTime, std::move(repeatAction), std::move(endAction));
}

void Tools::CopyString(const std::string& str) { host::Bridge::Get().CallVoid(kHostUtilsClass, "CopyString", {str}); }

const std::string& Tools::GetAndroidJavaObject() {
    // The answer, even an empty one, is kept until the bridge's generation number changes; then
    // the new host is asked again. Callers get a reference to the member, so its text can change
    // at a later call.
    if (toolSdkHost_ != host::Bridge::Generation()) {
        toolSdkHost_ = host::Bridge::Generation();
        toolSdkObject_ = host::Bridge::Get().HasClass(kHostToolSdkClass) ? kHostToolSdkClass : "";
    }
    return toolSdkObject_;
}

void Tools::ShareSprite(const std::string& filePath, const std::string& title, const std::string& shareURL) {
    const std::string& toolSdk = GetAndroidJavaObject();
    if (toolSdk.empty()) {
        engine::LogWarning("no tool SDK on this device; nothing shared");
        return;
    }
    host::Bridge::Get().CallVoid(toolSdk, "shareImage", {filePath, title, shareURL});
}

void Tools::ScanFile(const std::vector<std::string>& paths) {
    // The paths, then no MIME types and no callback.
    std::vector<host::Value> args(paths.begin(), paths.end());
    args.emplace_back();
    args.emplace_back();
    host::Bridge::Get().CallVoid(kHostMediaScannerClass, "scanFile", args);
}

void Tools::OpenURL(const std::string& url) { host::Bridge::Get().CallVoid(kHostUtilsClass, "OpenURL", {url}); }

// The link is built from the app's own identifier, so the argument has no effect.
void Tools::OpenAppStore(const std::string& /*appStoreAppID*/) {
    OpenURL(std::string("market://details?id=") + kApplicationIdentifier);
}

// A lookup that is not installed and a lookup without this row both end at the placeholder.
std::string Tools::GetLanguage(int id) {
    auto& lookup = Instance().languageLookup_;
    if (lookup)
        if (auto text = lookup(id)) return *text;
    return "NO___Id";
}

float Tools::StringToFloat(float defaultValue, const std::string& stringValue) {
    const char* begin = stringValue.c_str();
    char* end = nullptr;
    float value = std::strtof(begin, &end);
    // strtof leaves end at begin when it finds no number. Only white space may follow the number:
    // "1.5 " gives 1.5, while "1.5x" and "" are logged and give the default.
    bool parsed = end != begin;
    while (parsed && *end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (!parsed || *end != '\0') {
        engine::LogError("类型格式错误 " + stringValue);
        return defaultValue;
    }
    return value;
}

// Levels above minAndroidLevel count as granted without asking the host. Otherwise false means
// that a request has just been sent, not that it was refused, so the caller has to check again
// later.
bool Tools::RequestAndroidPermission(const std::string& permission, int minAndroidLevel) {
    if (GetAndroidSDKVersion() > minAndroidLevel) return true;
    auto& bridge = host::Bridge::Get();
    if (bridge.CallBool(kHostUtilsClass, "HasStoragePermission", {permission})) return true;
    bridge.CallVoid(kHostUtilsClass, "RequestStoragePermission", {permission});
    return false;
}

int Tools::GetAndroidSDKVersion() { return host::Bridge::Get().CallInt(kHostUtilsClass, "GetAndroidVersion"); }

std::string Tools::GetTextForStreamingAssets(const std::string& path) {
    return GetTextForStreamingAssets(path, engine::Runtime::Current().bundles().root());
}

// All leading slashes are cut: "//a/b" becomes "a/b", and a path of slashes alone becomes an empty
// name, since npos is limited to the path's size. A name that does not resolve and a file that
// cannot be read end in the same log line and empty text, which looks to the caller like an empty
// file.
std::string Tools::GetTextForStreamingAssets(const std::string& path, const std::filesystem::path& root) {
    // Locations are written "/Folder/File" below the streaming root.
    const std::string name = path.substr(std::min(path.find_first_not_of('/'), path.size()));
    std::optional<std::string> text;
    if (auto file = engine::ResolveInside(root, name)) text = engine::AtomicFile::Read(*file);
    if (!text) {
        engine::LogError("error : " + path);
        return {};
    }
    return *text;
}

std::string Tools::GetUTCTime() {
    // 28800 s is 8 hours. A clock at 28,802,500 ms gives 2.5, which the default rounding mode
    // turns into "2".
    double seconds = static_cast<double>(WallClock().NowUnixMs()) / 1000.0 - 28800.0;
    return std::to_string(static_cast<long long>(std::nearbyint(seconds)));
}

bool Tools::checkIDFA() {
    // Without a global save the count is taken as 0, so the answer is true.
    IGlobalSave* save = IGlobalSave::Get();
    return (save ? save->ReadInt("IDFAtimes", 0) : 0) <= 0;
}

void Tools::openIDFA() {
    if (!checkIDFA() && idfaRefresh_) idfaRefresh_();
}

}  // namespace TZ

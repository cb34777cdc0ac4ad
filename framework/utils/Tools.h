#pragma once
#include <filesystem>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/utils/RepeatTimer.h"
#include "framework/utils/SingleTon.h"

namespace TZ {

// The framework's small tools: a repeating timer, host calls (clipboard,
// sharing, gallery scan, links, permissions, Android version), float
// parsing with a default, and the time stamp of the maker's services.
class Tools : public SingleTon<Tools> {
public:
    // Runs `repeatAction` at once when `isTrigger`, then at the end of each of
    // `repeatCount` loops of `intervalTime` seconds (-1: endless), and
    // `endAction` after the last loop.
    RepeatTimer RepeatInterval(bool isTrigger, int repeatCount, float intervalTime, std::function<void()> repeatAction,
                               std::function<void()> endAction);

    static void CopyString(const std::string& str);
    void ShareSprite(const std::string& filePath, const std::string& title, const std::string& shareURL);
    static void ScanFile(const std::vector<std::string>& paths);
    // The host opens links; it never runs them through a shell.
    void OpenURL(const std::string& url);
    void OpenAppStore(const std::string& appStoreAppID);
    // The real-name page has no host here: it does nothing.
    static void OpenRealNamePanel() {}

    // Text of language row `id`, or "NO___Id".
    static std::string GetLanguage(int id);
    using LanguageLookup = std::function<std::optional<std::string>(int id)>;
    // The language layer installs its lookup here.
    void SetLanguageLookup(LanguageLookup lookup) { languageLookup_ = std::move(lookup); }

    static float StringToFloat(float defaultValue, const std::string& stringValue);

    bool RequestAndroidPermission(const std::string& permission, int minAndroidLevel);
    int GetAndroidSDKVersion();
    bool CheckIphone() { return false; }

    // Whole seconds since 1970-01-01 08:00 UTC, halves to even, as text.
    static std::string GetUTCTime();
    // The whole file at `path` inside the streaming assets (or `root`);
    // "" with the log "error : <path>" when it cannot be read. Paths come
    // from data, so only names inside the folder are read.
    static std::string GetTextForStreamingAssets(const std::string& path);
    static std::string GetTextForStreamingAssets(const std::string& path, const std::filesystem::path& root);
    // True while the global save's "IDFAtimes" is 0 or less.
    bool checkIDFA();
    // Once tracking was asked for (checkIDFA false), the game reads its
    // rated flag again; the game installs that step.
    void openIDFA();
    void SetIDFARefresh(std::function<void()> refresh) { idfaRefresh_ = std::move(refresh); }
    // The host's tool-SDK object, looked up once per host: its class name,
    // empty when the device has none.
    const std::string& GetAndroidJavaObject();

    static constexpr const char* kApplicationIdentifier = "com.corvane.quenbrook";

private:
    LanguageLookup languageLookup_;
    std::function<void()> idfaRefresh_;
    std::string toolSdkObject_;
    uint64_t toolSdkHost_ = 0;  // the host generation it was looked up for
};

}  // namespace TZ

/*
 * Answers host calls from a table of handlers keyed by method name alone, so one handler serves
 * every known class. CallStatic records the call, checks the class and then runs the handler; a
 * call with no answer returns monostate. Advertisement results and the configuration notice are
 * not return values: they are posted to Messages and arrive when it is drained.
 */
#include "platform/host/SimHost.h"

#include "platform/engine/Log.h"
#include "platform/host/HostClassNames.h"
#include "platform/host/Messages.h"

namespace host {
namespace {

// A missing argument and one of another type both read as "", so handlers need not check the list.
std::string TextArg(const std::vector<Value>& args, size_t i) {
    if (i < args.size())
        if (auto* s = std::get_if<std::string>(&args[i])) return *s;
    return "";
}

std::string Lookup(const std::map<std::string, std::string>& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? "" : it->second;
}

}  // namespace

SimHost::SimHost(SimHostSettings settings) : settings_(std::move(settings)) {
    // Handlers read settings_ when called, so a change through settings() shows in the next
    // answer. They capture this object, so a copied SimHost would still answer from the original.
    SetHandler("isTablet", [this](const auto&) { return Value(settings_.isTablet); });
    SetHandler("GetAndroidVersion", [this](const auto&) { return Value(settings_.androidVersion); });
    SetHandler("GetState", [this](const auto&) { return Value(settings_.country); });
    SetHandler("getCountry", [this](const auto&) { return Value(settings_.country); });
    SetHandler("IsNetworkConnected", [this](const auto&) { return Value(settings_.networkConnected); });
    SetHandler("getSystemLanguage", [this](const auto&) { return Value(settings_.systemLanguage); });
    SetHandler("HasStoragePermission", [this](const auto&) { return Value(settings_.storagePermission); });
    SetHandler("RequestStoragePermission", [this](const auto&) { return Value(settings_.storagePermission); });
    SetHandler("getDisplayDensity", [this](const auto&) { return Value(settings_.displayDensity); });
    InstallPublisher();
}

// The publisher SDK's answers; calls without a handler (statistics, pages)
// are only recorded in the journal.
void SimHost::InstallPublisher() {
    // Asking also creates the placement from the network's defaults if it is new.
    SetHandler("isAdReady", [this](const auto& args) { return Value(ads_.IsReady(TextArg(args, 0))); });
    SetHandler("openAd", [this](const auto& args) {
        ads_.Open(TextArg(args, 0));
        return Value();
    });
    SetHandler("initGameConfig", [this](const auto&) {
        // Posted, not called directly, so the game gets the callback after initGameConfig has
        // returned.
        Messages::Get().Post("CoreManager", "GetGameConfigCallBack", settings_.configAnswer);
        return Value();
    });
    // An unset key answers with an empty string, not monostate. CallString therefore returns ""
    // for it and not the caller's fallback.
    SetHandler("getConfigValue", [this](const auto& args) { return Value(Lookup(settings_.config, TextArg(args, 0))); });
    SetHandler("getCustomSwitch", [this](const auto& args) { return Value(Lookup(settings_.config, TextArg(args, 0))); });
    SetHandler("getConfigCorgameValue",
               [this](const auto& args) { return Value(Lookup(settings_.corgameConfig, TextArg(args, 0))); });
    SetHandler("getAssetsFileData", [this](const auto& args) { return Value(Lookup(settings_.assets, TextArg(args, 0))); });
    SetHandler("getChannel", [this](const auto&) { return Value(settings_.channel); });
    SetHandler("openUserAgreement", [this](const auto&) {
        OpenPage(settings_.userAgreementUrl);
        return Value();
    });
    SetHandler("openPrivacyPolicy", [this](const auto&) {
        OpenPage(settings_.privacyPolicyUrl);
        return Value();
    });
    SetHandler("applicationExit", [this](const auto&) {
        // Only raises a flag; whoever runs the loop has to poll exitRequested.
        exitRequested_ = true;
        return Value();
    });
}

// A page opens as any link does: through the utility class's "OpenURL".
void SimHost::OpenPage(const std::string& url) {
    if (!url.empty()) {
        // Going through CallStatic puts the address in the journal and lets a layer that set an
        // "OpenURL" handler open it. No handler for it is installed here.
        CallStatic(kUtilsClass, "OpenURL", {url});
        return;
    }
    engine::LogInfo("SimHost: no address configured for this page");
    if (pageMissing) pageMissing();
}

// Replaces an earlier handler of the same name, so other layers can override the built-in answers.
// An empty handler makes the method answer with no value.
void SimHost::SetHandler(const std::string& method, Handler handler) { handlers_[method] = std::move(handler); }

bool SimHost::HasClass(const std::string& className) const {
    // The two SDK bridge names follow the settings, so a test can make either one fail to load.
    if (className == kSdkBridgeClass) return settings_.sdkBridgeClass;
    if (className == kSdkBridgeFallbackClass) return settings_.sdkBridgeFallbackClass;
    return className == kUtilsClass || className == kToolSdkClass || className == kMediaScannerClass ||
           className == kActivityClass;
}

Value SimHost::CallStatic(const std::string& className, const std::string& method, const std::vector<Value>& args) {
    // Recorded before the class check, so calls to unknown classes appear in the journal too. A
    // call made inside a handler lands after the outer one: "openUserAgreement", then "OpenURL".
    journal_.push_back({className, method, args});
    if (!HasClass(className)) {
        engine::LogWarning("SimHost: no class " + className + " for " + method);
        return {};
    }
    auto it = handlers_.find(method);
    if (it == handlers_.end() || !it->second) return {};
    return it->second(args);
}

std::vector<JournalEntry> SimHost::Calls(const std::string& method) const {
    std::vector<JournalEntry> out;
    for (const auto& e : journal_)
        if (e.method == method) out.push_back(e);
    return out;
}

}  // namespace host

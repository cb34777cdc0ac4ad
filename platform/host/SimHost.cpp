#include "platform/host/SimHost.h"

namespace host {

SimHost::SimHost(SimHostSettings settings) : settings_(std::move(settings)) {
    SetHandler("isTablet", [this](const auto&) { return Value(settings_.isTablet); });
    SetHandler("GetAndroidVersion", [this](const auto&) { return Value(settings_.androidVersion); });
    SetHandler("GetState", [this](const auto&) { return Value(settings_.country); });
    SetHandler("getCountry", [this](const auto&) { return Value(settings_.country); });
    SetHandler("IsNetworkConnected", [this](const auto&) { return Value(settings_.networkConnected); });
    SetHandler("getSystemLanguage", [this](const auto&) { return Value(settings_.systemLanguage); });
    SetHandler("HasStoragePermission", [this](const auto&) { return Value(settings_.storagePermission); });
    SetHandler("RequestStoragePermission", [this](const auto&) { return Value(settings_.storagePermission); });
    SetHandler("getDisplayDensity", [this](const auto&) { return Value(settings_.displayDensity); });
}

void SimHost::SetHandler(const std::string& method, Handler handler) { handlers_[method] = std::move(handler); }

Value SimHost::CallStatic(const std::string& className, const std::string& method, const std::vector<Value>& args) {
    journal_.push_back({className, method, args});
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

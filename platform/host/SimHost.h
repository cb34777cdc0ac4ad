#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/host/Bridge.h"
#include "platform/host/SimAdNetwork.h"

namespace host {

// What the simulated device answers. Tests and the command line set these.
struct SimHostSettings {
    bool isTablet = false;
    int androidVersion = 33;
    std::string country = "us";
    bool networkConnected = true;
    bool storagePermission = true;
    std::string systemLanguage = "English";
    double displayDensity = 2.0;  // the activity's display metrics

    // The publisher SDK's side.
    bool sdkBridgeClass = true;           // the bridge class loads
    bool sdkBridgeFallbackClass = false;  // the other build's bridge class loads
    std::string channel = "google";
    std::string configAnswer = "0";       // GetGameConfigCallBack: "0" is loaded
    std::map<std::string, std::string> config;         // game configuration ("cp", "shms")
    std::map<std::string, std::string> corgameConfig;  // publisher configuration ("Email")
    std::map<std::string, std::string> assets;         // files of the host's assets
    std::string userAgreementUrl;  // the page "openUserAgreement" opens; empty: none
    std::string privacyPolicyUrl;  // the page "openPrivacyPolicy" opens; empty: none
};

struct JournalEntry {
    std::string className;
    std::string method;
    std::vector<Value> args;
};

// The desktop and test stand-in for the Android host: answers utility calls
// from its settings, plays the publisher SDK (advertising network,
// configuration), lets other layers add answers by method name, and records
// every call in a journal.
class SimHost : public Bridge {
public:
    using Handler = std::function<Value(const std::vector<Value>& args)>;

    explicit SimHost(SimHostSettings settings = {});
    Value CallStatic(const std::string& className, const std::string& method, const std::vector<Value>& args) override;
    bool HasClass(const std::string& className) const override;

    // Answers `method` of any known class.
    void SetHandler(const std::string& method, Handler handler);
    // Told when the game opens a page that has no address configured.
    std::function<void()> pageMissing;
    // The game asked to end ("applicationExit"): the run stops as when the
    // window is closed.
    bool exitRequested() const { return exitRequested_; }
    SimHostSettings& settings() { return settings_; }
    SimAdNetwork& ads() { return ads_; }
    // Sends the answers that became due (delayed advertisement results).
    void Tick(double seconds) { ads_.Tick(seconds); }

    const std::vector<JournalEntry>& journal() const { return journal_; }
    // Calls of `method`, in order.
    std::vector<JournalEntry> Calls(const std::string& method) const;
    void ClearJournal() { journal_.clear(); }

private:
    void InstallPublisher();
    void OpenPage(const std::string& url);
    SimHostSettings settings_;
    bool exitRequested_ = false;
    SimAdNetwork ads_;
    std::map<std::string, Handler> handlers_;
    std::vector<JournalEntry> journal_;
};

}  // namespace host

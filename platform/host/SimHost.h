#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/host/Bridge.h"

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
};

struct JournalEntry {
    std::string className;
    std::string method;
    std::vector<Value> args;
};

// The desktop and test stand-in for the Android host: answers utility calls
// from its settings, lets other layers add answers by method name, and
// records every call in a journal.
class SimHost : public Bridge {
public:
    using Handler = std::function<Value(const std::vector<Value>& args)>;

    explicit SimHost(SimHostSettings settings = {});
    Value CallStatic(const std::string& className, const std::string& method, const std::vector<Value>& args) override;

    // Answers `method` of any class (the bridge classes differ between builds).
    void SetHandler(const std::string& method, Handler handler);
    SimHostSettings& settings() { return settings_; }
    const std::vector<JournalEntry>& journal() const { return journal_; }
    // Calls of `method`, in order.
    std::vector<JournalEntry> Calls(const std::string& method) const;
    void ClearJournal() { journal_.clear(); }

private:
    SimHostSettings settings_;
    std::map<std::string, Handler> handlers_;
    std::vector<JournalEntry> journal_;
};

}  // namespace host

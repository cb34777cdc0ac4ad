#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace host {

// How the simulated network answers one shown advertisement.
enum class SimAdAnswer {
    Complete,  // watched to the end: adResult 0
    Skip,      // closed early: adResult 1, no reward
    Fail,      // could not play: adResult 1 with an error
    None,      // never answers
};

struct SimAdPlacement {
    bool ready = true;
    SimAdAnswer answer = SimAdAnswer::Complete;
    double delay = 0;  // seconds until the answer
};

// The publisher's advertising network as the simulated host plays it:
// readiness per placement, and the "VideoCallBack" answer (an ADParam JSON
// text) sent to the "ADManager" object after an openAd. Answers wait in a
// list and go out from Tick, so delayed and missing answers can be tested.
class SimAdNetwork {
public:
    static constexpr const char* kReceiver = "ADManager";

    SimAdPlacement defaults;
    // Lets the window show the advertisement and answer when the player
    // closes it; returns false to let the scripted answer go out instead.
    std::function<bool(const std::string& adName)> showInteractive;

    // The placement's script (created from `defaults` on first use).
    SimAdPlacement& Placement(const std::string& adName);
    bool IsReady(const std::string& adName);
    // The host's openAd: the start notice, then the answer as scripted.
    void Open(const std::string& adName);
    // Sends the answer for `adName` now (the window overlay's close).
    void Answer(const std::string& adName, SimAdAnswer answer);
    // Sends the answers that are due after `seconds` more have passed.
    void Tick(double seconds);
    size_t waiting() const { return waiting_.size(); }

    // The ADParam JSON the host sends for an answer.
    static std::string Payload(const std::string& adName, SimAdAnswer answer, bool ready = true);

private:
    struct Waiting {
        std::string adName;
        SimAdAnswer answer;
        bool ready;
        double due;
    };
    std::map<std::string, SimAdPlacement> placements_;
    std::vector<Waiting> waiting_;
    double now_ = 0;
};

}  // namespace host

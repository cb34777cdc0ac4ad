/*
 * Plays an advertising network from a script per placement and answers through Messages, so
 * results reach the game when that queue is drained. Open copies the script into waiting_ with a
 * due time on the clock now_, and Tick advances the clock and posts what is due. An interactive
 * show bypasses the list: whoever closes it sends the result with Answer.
 */
#include "platform/host/SimAdNetwork.h"

#include <nlohmann/json.hpp>

#include "platform/host/Messages.h"

namespace host {

SimAdPlacement& SimAdNetwork::Placement(const std::string& adName) {
    auto it = placements_.find(adName);
    // The defaults are copied in, so changing `defaults` later does not reach a placement that was
    // already looked up, even by IsReady.
    if (it == placements_.end()) it = placements_.emplace(adName, defaults).first;
    return it->second;
}

bool SimAdNetwork::IsReady(const std::string& adName) { return Placement(adName).ready; }

void SimAdNetwork::Open(const std::string& adName) {
    const SimAdPlacement& p = Placement(adName);
    if (p.ready) Messages::Get().Post(kReceiver, "AdStart", "true#" + adName);
    if (p.ready && showInteractive && showInteractive(adName)) return;
    // A placement that is not ready goes on even when scripted None, because "no fill" is still
    // reported.
    if (p.answer == SimAdAnswer::None && p.ready) return;
    waiting_.push_back({adName, p.answer, p.ready, now_ + p.delay});
    // Tick(0) sends an undelayed answer at once without moving the clock.
    if (p.delay <= 0) Tick(0);
}

void SimAdNetwork::Answer(const std::string& adName, SimAdAnswer answer) {
    Messages::Get().Post(kReceiver, "VideoCallBack", Payload(adName, answer));
}

void SimAdNetwork::Tick(double seconds) {
    now_ += seconds;
    // Due answers go out in the order they were opened, not by due time: with delays 3 and 1, one
    // Tick(5) sends the delay 3 answer first.
    std::vector<Waiting> due;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->due <= now_) {
            due.push_back(*it);
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& w : due) Messages::Get().Post(kReceiver, "VideoCallBack", Payload(w.adName, w.answer, w.ready));
}

std::string SimAdNetwork::Payload(const std::string& adName, SimAdAnswer answer, bool ready) {
    int adResult = answer == SimAdAnswer::Complete ? 0 : 1;
    std::string msg = answer == SimAdAnswer::Complete ? "complete" : answer == SimAdAnswer::Skip ? "skip" : "fail";
    nlohmann::json error = {{"errMsg", ""}, {"errCode", ""}, {"err_code", ""}};
    if (!ready) {
        adResult = 2;  // nothing to show
        msg = "no fill";
        error = {{"errMsg", "no fill"}, {"errCode", "3001"}, {"err_code", ""}};
    } else if (answer == SimAdAnswer::Fail) {
        error = {{"errMsg", "play error"}, {"errCode", "5002"}, {"err_code", ""}};
    }
    nlohmann::json j = {{"palatformName", "SimAds"},
                        {"msg", msg},
                        {"adName", adName},
                        {"adPos", ""},
                        {"adType", ""},
                        {"adSourceType", ""},
                        {"adResult", adResult},
                        {"code", answer == SimAdAnswer::Complete ? 0 : 1},
                        {"ecpm", 100},
                        {"isPlayAgain", 1},
                        {"rewardStatus", answer == SimAdAnswer::Complete ? 2 : 0},
                        {"tradeId", ""},
                        {"sid", "sim-" + adName},
                        {"openType", "video"},
                        {"status", 0},
                        {"error", error}};
    return j.dump();
}

}  // namespace host

#pragma once
#include <atomic>

namespace TZ {

// The framework's advertising controller as the launcher sees it. The
// host's advertising callbacks may come on another thread; they only set
// `isRewardCom`, and the launcher's frame step clears it and calls
// RewadVideoComplete on the main thread.
class RewardVideoSource {
public:
    virtual ~RewardVideoSource() = default;
    virtual void RewadVideoComplete() = 0;

    std::atomic<bool> isRewardCom{false};

    // Nullable: null until the advertising controller installs itself.
    static RewardVideoSource* Get();
    static void Set(RewardVideoSource* source);
};

}  // namespace TZ

#pragma once
#include <functional>
#include <memory>

namespace TZ {

// A repeating timer: every `intervalTime` scaled seconds it runs its repeat
// action; after `repeatCount` loops it runs its end action and stops. A count
// of -1 repeats without end and never runs the end action. Runs in the
// frame's tween phase on the current runtime, and dies with it.
class RepeatTimer {
public:
    RepeatTimer() = default;  // an empty handle
    static RepeatTimer Start(int repeatCount, float intervalTime, std::function<void()> repeatAction,
                             std::function<void()> endAction);

    void Kill();
    bool IsActive() const;

private:
    struct State;
    explicit RepeatTimer(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

}  // namespace TZ

/*
 * Drives a repeating action from a per-frame stage hook. Start fills a State shared by the hook
 * and the handle, so the timer keeps running when the handle is dropped. Tick adds up frame time
 * and calls Loop for each full interval; the hook removes itself once the state is done.
 */
#include "framework/utils/RepeatTimer.h"

#include "platform/engine/Runtime.h"

namespace TZ {

struct RepeatTimer::State {
    int remaining = 0;
    bool endless = false;
    double interval = 0;
    double elapsed = 0;
    int64_t startFrame = 0;
    bool done = false;
    int hook = 0;
    std::function<void()> repeatAction, endAction;

    // One loop ended; true when the timer is finished.
    bool Loop() {
        if (repeatAction) repeatAction();
        // The repeat action may have called Kill, so `done` is checked again before counting; a
        // killed timer skips its end action.
        if (endless || done) return done;
        // A count of 3 goes 2, 1, 0 and ends on the third loop. `done` is set first, so IsActive
        // is already false inside the end action.
        if (--remaining <= 0) {
            done = true;
            if (endAction) endAction();
        }
        return done;
    }

    void Tick(engine::Runtime& rt) {
        if (done) return;
        if (rt.time().frameCount == startFrame) return;  // starts counting with the next frame
        elapsed += rt.time().deltaTime;
        // Without a positive interval the loop below could not use up `elapsed`, so one loop runs
        // per frame.
        if (interval <= 0) {
            Loop();
            return;
        }
        // A long frame catches up: 1.2 seconds at an interval of 0.5 runs two loops and carries
        // 0.2 over.
        while (!done && elapsed >= interval) {
            elapsed -= interval;
            Loop();
        }
    }
};

RepeatTimer RepeatTimer::Start(int repeatCount, float intervalTime, std::function<void()> repeatAction,
                               std::function<void()> endAction) {
    auto state = std::make_shared<State>();
    state->remaining = repeatCount;
    state->endless = repeatCount == -1;
    state->interval = intervalTime;
    state->repeatAction = std::move(repeatAction);
    state->endAction = std::move(endAction);
    engine::Runtime& rt = engine::Runtime::Current();
    state->startFrame = rt.time().frameCount;
    // The hook runs until the timer is done; a handle only marks it done.
    state->hook = rt.AddStageHook(engine::Stage::Tweens, [state, &rt] {
        state->Tick(rt);
        if (state->done) rt.RemoveStageHook(state->hook);
    });
    return RepeatTimer(std::move(state));
}

void RepeatTimer::Kill() {
    if (state_) state_->done = true;
}

bool RepeatTimer::IsActive() const { return state_ && !state_->done; }

}  // namespace TZ

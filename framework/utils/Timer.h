#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/utils/TimerFunc.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

// Delayed and repeated callbacks on the game clock (scaled time), checked
// once per frame after the ordinary updates. A static service: the first
// scheduling call creates the persistent object "TimerNode" that carries the
// check. Ids count from 1001 in each run. Main thread only.
class Timer : public engine::Component {
public:
    struct TimerTask {
        uint64_t ID = 0;
        float lifeCycle = 0;          // the interval, seconds
        double expirationTime = 0;    // game time when next due
        int64_t times = 0;            // runs left; 0 or less repeats until cleared
        TimerFunc func;

        // 0..1 through the current interval; 1 once due.
        float progress() const;
        void Reset();
    };

    static uint64_t SetTimeout(float delay, TimerFunc func);
    // With `immediate` the first run happens now and counts as one of `times`.
    static uint64_t SetInterval(float interval, TimerFunc func, bool immediate = false, int times = 0);
    // Scheduling from an object: `fn` (a closure or a method of `owner`) is
    // recorded as the owner's, so ClearTimer(owner) clears it, and it is
    // dropped unrun once an engine-object owner is destroyed. Screens
    // schedule this way.
    template <class T, class F>
    static uint64_t SetTimeout(T* owner, float delay, F fn) {
        return SetTimeout(delay, Owned(owner, std::move(fn)));
    }
    template <class T, class F>
    static uint64_t SetInterval(T* owner, float interval, F fn, bool immediate = false, int times = 0) {
        return SetInterval(interval, Owned(owner, std::move(fn)), immediate, times);
    }
    // Runs `func` once in the next check, however often it is asked before.
    static void CallerLate(TimerFunc func);

    // Copies of the first active task with that id or callback, if any.
    static std::optional<TimerTask> GetTimer(uint64_t ID);
    static std::optional<TimerTask> GetTimer(const TimerFunc& func);
    static void ClearTimer(uint64_t ID);
    static void ClearTimer(const TimerFunc& func);
    // Every task whose callback belongs to an object of `target`'s class.
    template <class T>
    static void ClearTimer(const T* target) {
        if (target) ClearTimersOfClass(typeid(*target));
    }
    static void ClearTimers();
    // Creates the carrier once per run.
    static void Init();

    static size_t ActiveCount();
    static size_t FreeCount();

    void Awake() override;
    void OnDestroy() override;

private:
    template <class T, class F>
    static TimerFunc Owned(T* owner, F fn) {
        if constexpr (std::is_member_function_pointer_v<F>) return TimerFunc::Of(owner, fn);
        else return TimerFunc::Bind(owner, std::move(fn));
    }
    struct State;
    static State& state();
    static void ClearTimersOfClass(std::type_index type);
    static void Release(size_t index);
    static void CheckTasks();
    static double Now();
    engine::Routine CheckLoop();
};

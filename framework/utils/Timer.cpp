/*
 * Keeps timed callbacks in one shared state and runs the due ones from a routine that wakes once
 * per frame. Scheduling takes a task object from the free list, or makes one, and ensures that the
 * carrier component exists; a finished or cleared task loses its callback and returns to the free
 * list. The active and free lists hold raw pointers into the owning vector, so task objects are
 * reused and are destroyed only when the state itself is replaced.
 */
#include "framework/utils/Timer.h"

#include <algorithm>

#include "platform/engine/Guard.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"

struct Timer::State {
    std::vector<TimerTask*> activeTaskCls;
    std::deque<TimerTask*> freeTaskCls;
    std::vector<TimerFunc> lateChannel;
    uint64_t idOffset = 1000;
    engine::Ref<Timer> carrier;
    std::vector<std::unique_ptr<TimerTask>> tasks;  // owns every task object ever made

    TimerTask* Take() {
        if (!freeTaskCls.empty()) {
            TimerTask* t = freeTaskCls.front();
            freeTaskCls.pop_front();
            return t;
        }
        tasks.push_back(std::make_unique<TimerTask>());
        return tasks.back().get();
    }
    // Has to run when a task leaves the active list, or CallerLate would still see the callback as
    // pending and ignore new requests for it.
    void LeaveLate(const TimerFunc& func) {
        std::erase_if(lateChannel, [&](const TimerFunc& f) { return f == func; });
    }
};

Timer::State& Timer::state() {
    static State s;
    return s;
}

double Timer::Now() { return engine::Time::Get().time; }

float Timer::TimerTask::progress() const {
    double left = expirationTime - Now();
    // Also keeps a zero interval out of the division below. With a lifeCycle of 4 s and 1 s left,
    // the result is 1 - 1/4 = 0.75.
    if (left <= 0 || lifeCycle <= 0) return 1.f;
    return std::clamp(1.f - static_cast<float>(left / lifeCycle), 0.f, 1.f);
}

void Timer::TimerTask::Reset() { expirationTime = Now() + lifeCycle; }

uint64_t Timer::SetTimeout(float delay, TimerFunc func) { return SetInterval(delay, std::move(func), false, 1); }

uint64_t Timer::SetInterval(float interval, TimerFunc func, bool immediate, int times) {
    State& s = state();
    Init();
    TimerTask* task = s.Take();
    task->lifeCycle = interval;
    task->expirationTime = Now() + interval;
    task->func = std::move(func);
    task->times = times;
    // A reused object gets a new ID, so an ID kept from its earlier task no longer finds it.
    task->ID = ++s.idOffset;
    // Read before the callback runs: a callback that schedules may be handed this same object and
    // overwrite its ID.
    const uint64_t id = task->ID;
    if (immediate) {
        // With times = 1 this reaches 0 and the task is freed without ever being active. With
        // times = 0 it becomes -1, which still repeats until cleared.
        task->times -= 1;
        // A copy, because the callback may clear or reuse the task that holds the original.
        TimerFunc run = task->func;
        if (task->times == 0) {
            task->func = {};
            s.freeTaskCls.push_back(task);
        } else {
            s.activeTaskCls.push_back(task);
        }
        engine::Guarded("timer callback", [&] { if (run) run(); });
        return id;
    }
    s.activeTaskCls.push_back(task);
    return id;
}

void Timer::CallerLate(TimerFunc func) {
    State& s = state();
    for (const TimerFunc& f : s.lateChannel)
        if (f == func) return;
    // The entry stays until the task leaves the active list. For a normal run that is just before
    // the callback, so the callback can itself ask for another late call.
    s.lateChannel.push_back(func);
    SetTimeout(0, std::move(func));
}

std::optional<Timer::TimerTask> Timer::GetTimer(uint64_t ID) {
    for (TimerTask* t : state().activeTaskCls)
        if (t->ID == ID) return *t;
    return std::nullopt;
}

std::optional<Timer::TimerTask> Timer::GetTimer(const TimerFunc& func) {
    for (TimerTask* t : state().activeTaskCls)
        if (t->func == func) return *t;
    return std::nullopt;
}

// LeaveLate compares against the task's callback, so it has to come before the callback is
// emptied. The erase moves later tasks down one place; a loop over the list must step its index
// back or run from the end.
void Timer::Release(size_t index) {
    State& s = state();
    TimerTask* task = s.activeTaskCls[index];
    s.LeaveLate(task->func);
    s.activeTaskCls.erase(s.activeTaskCls.begin() + static_cast<std::ptrdiff_t>(index));
    task->func = {};
    s.freeTaskCls.push_back(task);
}

void Timer::ClearTimer(uint64_t ID) {
    auto& active = state().activeTaskCls;
    for (size_t i = 0; i < active.size(); ++i)
        if (active[i]->ID == ID) {
            Release(i);
            return;
        }
}

void Timer::ClearTimer(const TimerFunc& func) {
    auto& active = state().activeTaskCls;
    // Runs from the end, so that Release moves only tasks that were already looked at.
    for (size_t i = active.size(); i-- > 0;)
        if (active[i]->func == func) Release(i);
}

void Timer::ClearTimersOfClass(std::type_index type) {
    auto& active = state().activeTaskCls;
    for (size_t i = active.size(); i-- > 0;)
        if (active[i]->func.targetType() == type) Release(i);
}

void Timer::ClearTimers() {
    State& s = state();
    s.lateChannel.clear();
    for (TimerTask* t : s.activeTaskCls) {
        t->func = {};
        s.freeTaskCls.push_back(t);
    }
    s.activeTaskCls.clear();
}

size_t Timer::ActiveCount() { return state().activeTaskCls.size(); }
size_t Timer::FreeCount() { return state().freeTaskCls.size(); }

void Timer::Init() {
    State& s = state();
    if (s.carrier) return;
    engine::Node* node = engine::Node::Create("TimerNode");
    s.carrier = node->AddComponent<Timer>();
}

void Timer::Awake() {
    engine::Runtime::Current().DontDestroyOnLoad(node());
    StartRoutine(CheckLoop());
}

void Timer::OnDestroy() {
    // The carrier lives to the end of the run; a later run starts afresh.
    State& s = state();
    // Only the registered carrier resets the state; the end of another Timer component leaves the
    // tasks alone.
    if (!s.carrier.SameTarget(this)) return;
    s = State{};
}

engine::Routine Timer::CheckLoop() {
    for (;;) {
        co_await engine::NextFrame();
        CheckTasks();
    }
}

void Timer::CheckTasks() {
    State& s = state();
    auto& active = s.activeTaskCls;
    if (active.empty()) return;
    const double now = Now();
    // By index, re-reading the length: callbacks add and clear tasks.
    for (size_t i = 0; i < active.size(); ++i) {
        TimerTask* task = active[i];
        if (task->func.targetGone()) {
            // Its object is destroyed: the task retires without running.
            Release(i--);
            continue;
        }
        if (now < task->expirationTime) continue;
        TimerFunc run;
        if (task->times == 1) {
            // Last run: the task is free before its callback runs, so the
            // callback may be handed the same object for a new task.
            run = std::move(task->func);
            s.LeaveLate(run);
            active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
            task->func = {};
            s.freeTaskCls.push_back(task);
            // The next task has moved into this slot. At i = 0 the unsigned index wraps, and the
            // loop's ++i brings it back to 0.
            --i;
        } else {
            run = task->func;
            // Counted from this check, not from the missed due time: a 1 s task that runs at 10.3
            // is next due at 11.3, so a long frame causes no burst of catch-up runs.
            task->expirationTime = now + task->lifeCycle;
            task->times -= 1;
        }
        engine::Guarded("timer callback", [&] { if (run) run(); });
    }
}

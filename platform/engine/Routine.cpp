#include "platform/engine/Routine.h"

#include "platform/engine/Component.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("exception in routine: ") + e.what());
    } catch (...) {
        LogError("unknown exception in routine");
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    detail::StampWait(parent.promise(), Wait::Child);
    parent.promise().child = handle_;
    return handle_;  // the child's first step runs at once
}

namespace detail {
double RoutineGameTime() { return Runtime::Current().time().time; }
double RoutineRealTime() { return Runtime::Current().time().unscaledTime; }
void StampWait(Routine::promise_type& p, Routine::Wait wait) {
    p.wait = wait;
    p.setFrame = Runtime::Current().time().frameCount;
    p.setInEndOfFrame = Runtime::Current().inEndOfFrame();
}
}  // namespace detail

RoutineId Runtime::StartRoutine(Component* owner, Routine routine) {
    if (!owner || !routine.valid()) return 0;
    if (!owner->node() || !owner->node()->activeInHierarchy()) {
        LogWarning("routine not started: " + owner->typeName() + " is inactive");
        return 0;
    }
    // Listed before its first step, so a stop or a deactivation during that
    // step finds it (the running one is released once it suspends).
    const RoutineId id = nextRoutineId_++;
    Routine::Handle handle = routine.Release();
    routines_.push_back({id, Ref<Component>(owner), handle});
    RoutineId previous = runningRoutine_;
    runningRoutine_ = id;
    handle.resume();
    runningRoutine_ = previous;
    for (auto& r : routines_)
        if (r.id == id && handle.done()) r.stopped = true;
    SweepRoutines();
    return id;
}

void Runtime::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id) r.stopped = true;
    SweepRoutines();
}

void Runtime::StopRoutinesOf(const Component* owner) {
    bool any = false;
    for (auto& r : routines_)
        if (r.owner.SameTarget(owner)) {
            r.stopped = true;
            any = true;
        }
    if (any) SweepRoutines();
}

void Runtime::ReleaseRoutine(RoutineEntry& entry) {
    if (entry.handle) entry.handle.destroy();
    entry.handle = {};
}

void Runtime::SweepRoutines() {
    if (routinePass_ > 0) return;
    // A routine that stops itself is released once it has suspended.
    for (auto& r : routines_)
        if ((r.stopped || !r.owner) && r.id != runningRoutine_) ReleaseRoutine(r);
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const RoutineEntry& r) { return !r.handle; }),
                    routines_.end());
}

bool Runtime::StepRoutine(RoutineEntry& entryRef, bool endOfFrame) {
    using W = Routine::Wait;
    // Copied: the routine may start others, which moves the entry list.
    const RoutineEntry entry = entryRef;
    for (;;) {
        if (!entry.owner || IsStopped(entry.id)) return false;
        Routine::Handle h = entry.handle;
        while (h.promise().wait == W::Child && h.promise().child && !h.promise().child.done()) h = h.promise().child;
        auto& p = h.promise();
        const bool earlier = p.setFrame < time_.frameCount;
        bool ready = false;
        switch (p.wait) {
            case W::None: ready = !endOfFrame; break;
            case W::NextFrame: ready = !endOfFrame && earlier; break;
            case W::Seconds: ready = !endOfFrame && earlier && time_.time >= p.resumeAt; break;
            case W::RealSeconds: ready = !endOfFrame && earlier && time_.unscaledTime >= p.resumeAt; break;
            case W::Until:
                if (!endOfFrame && earlier) {
                    try {
                        ready = !p.until || p.until();
                    } catch (const std::exception& e) {
                        LogError(std::string("exception in routine condition: ") + e.what());
                        return false;
                    }
                }
                break;
            case W::EndOfFrame: ready = endOfFrame && (earlier || !p.setInEndOfFrame); break;
            case W::Child: ready = true; break;  // its child has finished
        }
        if (!ready) return true;
        p.wait = W::None;
        p.child = {};
        p.until = nullptr;
        RoutineId previous = runningRoutine_;
        runningRoutine_ = entry.id;
        h.resume();
        runningRoutine_ = previous;
        if (entry.handle.done()) return false;
        // A finished child hands back to its parent in the same step; a new
        // child is looked at again (it is not ready in the frame it began).
        if (!h.done() && h.promise().wait != W::Child) return true;
    }
}

bool Runtime::IsStopped(RoutineId id) const {
    for (auto& r : routines_)
        if (r.id == id) return r.stopped;
    return true;
}

void Runtime::RunRoutines(bool endOfFrame) {
    const size_t count = routines_.size();
    ++routinePass_;
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        if (routines_[i].stopped || !routines_[i].handle) continue;
        if (!StepRoutine(routines_[i], endOfFrame))
            routines_[i].stopped = true;  // index is stable: no erase during a pass
    }
    --routinePass_;
    SweepRoutines();
}

}  // namespace engine

#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

// A timed sequence written as a C++20 coroutine:
//   Routine Blink() { co_await Seconds(0.5f); ...; co_await NextFrame(); }
// Started on a component (Component::StartRoutine); the first step runs at
// once, later steps in the frame's routine phase.
class Routine {
public:
    enum class Wait { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Child };

    struct promise_type {
        Wait wait = Wait::None;
        double resumeAt = 0;  // game or real time, by wait kind
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;
        int64_t setFrame = 0;    // frame in which the current wait began
        bool setInEndOfFrame = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // `co_await OtherRoutine()` runs the child to its end before going on.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
// Time sources for the awaitables, read from the current runtime.
double RoutineGameTime();
double RoutineRealTime();
// Records when a wait began, so a wait never ends in the phase that set it.
void StampWait(Routine::promise_type& p, Routine::Wait wait);
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { detail::StampWait(h.promise(), Routine::Wait::NextFrame); }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { detail::StampWait(h.promise(), Routine::Wait::EndOfFrame); }
    void await_resume() const noexcept {}
};

// Scaled game seconds.
struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        detail::StampWait(h.promise(), Routine::Wait::Seconds);
        h.promise().resumeAt = detail::RoutineGameTime() + seconds;
    }
    void await_resume() const noexcept {}
};

// Unscaled seconds (goes on while the time scale is 0).
struct RealSeconds {
    float seconds;
    explicit RealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        detail::StampWait(h.promise(), Routine::Wait::RealSeconds);
        h.promise().resumeAt = detail::RoutineRealTime() + seconds;
    }
    void await_resume() const noexcept {}
};

// Checked once per frame in the routine phase.
struct Until {
    std::function<bool()> predicate;
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h) {
        detail::StampWait(h.promise(), Routine::Wait::Until);
        h.promise().until = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine

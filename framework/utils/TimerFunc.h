#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/engine/Object.h"

// A timer callback that knows who it is, so that look-ups and clears find it
// again: a method of an object, a free function, or a closure. Copies of one
// closure are the same callback; two closures never are. A closure made
// with Bind belongs to its target's class for Timer::ClearTimer(target).
// A callback of an engine object (node, component) knows when that object
// is gone, so the timer drops it instead of calling into a dead screen.
class TimerFunc {
public:
    TimerFunc() = default;
    template <class F, std::enable_if_t<!std::is_same_v<std::decay_t<F>, TimerFunc> && std::is_invocable_v<F&>, int> = 0>
    TimerFunc(F fn) : fn_(std::move(fn)), token_(std::make_shared<char>()) {}

    template <class T>
    static TimerFunc Of(T* target, void (T::*method)()) {
        static_assert(sizeof(method) <= sizeof(Bytes), "method pointer too large");
        TimerFunc f;
        f.fn_ = [target, method] { (target->*method)(); };
        f.SetTarget(target);
        f.methodType_ = typeid(method);
        std::memcpy(f.method_.data(), &method, sizeof(method));
        return f;
    }
    static TimerFunc Of(void (*fn)()) {
        TimerFunc f;
        f.fn_ = fn;
        f.methodType_ = typeid(fn);
        std::memcpy(f.method_.data(), &fn, sizeof(fn));
        return f;
    }
    template <class T, class F>
    static TimerFunc Bind(T* target, F fn) {
        TimerFunc f(std::move(fn));
        f.SetTarget(target);
        return f;
    }

    void operator()() const { fn_(); }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    // Same target and method, or copies of one closure.
    bool operator==(const TimerFunc& o) const {
        if (!fn_ || !o.fn_) return false;
        if (token_ || o.token_) return token_ == o.token_;
        return target_ == o.target_ && methodType_ == o.methodType_ && method_ == o.method_;
    }
    // The class of the target; void for free functions and plain closures.
    std::type_index targetType() const { return targetType_; }
    // True when the target was an engine object that has been destroyed.
    bool targetGone() const { return targetLife_ && !targetLife_->target; }

private:
    template <class T>
    void SetTarget(T* target) {
        target_ = target;
        targetType_ = typeid(*target);
        if constexpr (std::is_base_of_v<engine::Object, T>) targetLife_ = target->life();
    }

    using Bytes = std::array<unsigned char, 16>;
    std::function<void()> fn_;
    std::shared_ptr<char> token_;  // identity of a closure
    const void* target_ = nullptr;
    std::shared_ptr<engine::LifeToken> targetLife_;  // set for engine objects
    std::type_index targetType_ = typeid(void);
    std::type_index methodType_ = typeid(void);
    Bytes method_{};
};

#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Guard.h"

namespace tween {

TweenPtr Tween::SetEase(Ease ease) {
    ease_ = ease;
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    delay_ = std::max(seconds, 0.f);
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(engine::Object* target) {
    target_ = engine::Ref<engine::Object>(target);
    hasTarget_ = target != nullptr;
    return shared_from_this();
}

TweenPtr Tween::OnUpdate(Callback fn) {
    onUpdate_ = std::move(fn);
    return shared_from_this();
}

TweenPtr Tween::OnStepComplete(Callback fn) {
    onStepComplete_ = std::move(fn);
    return shared_from_this();
}

TweenPtr Tween::OnComplete(Callback fn) {
    onComplete_ = std::move(fn);
    return shared_from_this();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !complete_ && loops_ >= 0 && !TargetLost()) GotoPosition(FullDuration());
    killed_ = true;
}

double Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

bool Tween::TargetLost() const { return hasTarget_ && !target_; }

void Tween::Fire(const Callback& fn, const char* what) {
    if (fn) engine::Guarded(what, fn);
}

double Tween::PlayheadAt(double afterDelay, int loop) const {
    double local = std::clamp(afterDelay - static_cast<double>(duration_) * loop, 0.0, static_cast<double>(duration_));
    bool reversed = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    return reversed ? duration_ - local : local;
}

void Tween::ResetTimeline() {
    position_ = 0;
    completedLoops_ = 0;
    complete_ = false;
    loopFresh_ = true;
}

void Tween::GotoPosition(double position) {
    if (killed_) return;
    position = std::clamp(position, 0.0, FullDuration());
    const double previous = position_;
    position_ = position;

    if (position < previous) {
        // Backwards, only inside a sequence playing in reverse: show the
        // value there; callbacks fire going forward only.
        if (!started_) return;
        double t = std::max(0.0, position - delay_);
        int loop = duration_ > 0 ? static_cast<int>(std::floor(t / duration_)) : 0;
        if (loops_ >= 0) loop = std::min(loop, loops_ - 1);
        completedLoops_ = loop;
        complete_ = false;
        double to = PlayheadAt(t, loop);
        Render(to, to, false);
        loopFresh_ = position <= delay_;
        return;
    }
    if (position < delay_ || complete_) return;
    if (!started_) {
        started_ = true;
        loopFresh_ = true;
        Startup();
    }

    const double t1 = position - delay_;
    double cur = std::max(0.0, previous - delay_);
    int steps = 0;
    bool finished = false;
    if (duration_ <= 0) {
        // Every loop is instant; an endless one counts one loop a frame.
        int target = loops_ < 0 ? completedLoops_ + 1 : loops_;
        for (; completedLoops_ < target; ++completedLoops_, ++steps) Render(0, 0, true);
        finished = loops_ >= 0;
    } else {
        for (int loop = completedLoops_;;) {
            double loopEnd = static_cast<double>(duration_) * (loop + 1);
            if (t1 < loopEnd) {
                Render(PlayheadAt(cur, loop), PlayheadAt(t1, loop), loopFresh_);
                loopFresh_ = false;
                break;
            }
            Render(PlayheadAt(cur, loop), PlayheadAt(loopEnd, loop), loopFresh_);
            completedLoops_ = ++loop;
            ++steps;
            if (loops_ >= 0 && loop >= loops_) {
                finished = true;
                break;
            }
            cur = loopEnd;
            loopFresh_ = true;
            if (loopType_ == LoopType::Restart) Rewind();
        }
    }

    Fire(onUpdate_, "tween update");
    for (int i = 0; i < steps && !killed_; ++i) Fire(onStepComplete_, "tween step complete");
    if (finished && !killed_) {
        complete_ = true;
        Fire(onComplete_, "tween complete");
        if (autoKill_ && !nested_) killed_ = true;
    }
}

}  // namespace tween

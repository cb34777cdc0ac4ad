#pragma once
#include <functional>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"

namespace tween {

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using Callback = std::function<void()>;

enum class LoopType { Restart, Yoyo };

// One timed change run by the scheduler. Configure it with the Set*/On*
// calls right after creation (each returns the tween, so they chain). A tween
// with a target dies with it: a destroyed target kills the tween without
// running its completion.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenPtr SetEase(Ease ease);
    // loops: how many times to play; -1 without end.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr SetDelay(float seconds);
    // true: unscaled time (runs on while the time scale is 0).
    TweenPtr SetUpdate(bool unscaledTime);
    // false keeps a finished tween alive (and in its target's kill list).
    TweenPtr SetAutoKill(bool autoKill);
    // Ties the tween to an engine object: kill-by-target and death with it.
    TweenPtr SetTarget(engine::Object* target);
    TweenPtr OnUpdate(Callback fn);
    // After every loop, the last one included.
    TweenPtr OnStepComplete(Callback fn);
    TweenPtr OnComplete(Callback fn);

    // complete=true first jumps to the end (running the completion) when the
    // tween has an end.
    void Kill(bool complete = false);
    bool IsActive() const { return !killed_; }
    bool IsComplete() const { return complete_; }
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    int CompletedLoops() const { return completedLoops_; }
    Ease ease() const { return ease_; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;
    // Nullable: the target this tween was tied to, null when none (or dead).
    engine::Object* target() const { return target_.get(); }
    bool IsTargetOf(const engine::Object* object) const { return object && target_.SameTarget(object); }

protected:
    explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}
    // First time the play head passes the delay: read start values.
    virtual void Startup() {}
    // Shows the tween at a play head inside one loop (0..Duration). `from` is
    // where the play head was in this loop; `fromIncluded` is true when this
    // loop just began (events at `from` still fire).
    virtual void Render(double from, double to, bool fromIncluded) = 0;
    // Back to the start of a loop (restart loops inside sequences).
    virtual void Rewind() {}
    virtual bool TargetLost() const;
    void SetDuration(float duration) { duration_ = duration; }
    bool started() const { return started_; }

private:
    friend class TweenManager;
    friend class Sequence;
    void Advance(float dt) { GotoPosition(position_ + dt); }
    // Moves the play head of the whole timeline (delay included) and fires
    // the callbacks it crosses going forward.
    void GotoPosition(double position);
    double PlayheadAt(double afterDelay, int loop) const;
    void ResetTimeline();
    void Fire(const Callback& fn, const char* what);

    float duration_ = 0;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool nested_ = false;  // owned by a sequence, not the scheduler
    engine::Ref<engine::Object> target_;
    bool hasTarget_ = false;
    Callback onUpdate_, onStepComplete_, onComplete_;

    double position_ = 0;
    int completedLoops_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool loopFresh_ = true;  // the current loop has not rendered yet
};

}  // namespace tween

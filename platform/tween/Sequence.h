#pragma once
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace tween {

using SequencePtr = std::shared_ptr<Sequence>;

// Tweens, intervals and callbacks on one timeline. A tween put in a sequence
// is played by it (no longer on its own); endless loops inside count once.
// The sequence's own timeline is linear (its ease is not used). It dies when
// any of its tweens' targets is destroyed.
class Sequence : public Tween {
public:
    // A new sequence, already scheduled. Callbacks fire going forward only.
    static SequencePtr Create();

    SequencePtr Append(TweenPtr tween);
    // At the start time of the last tween, interval or callback added.
    SequencePtr Join(TweenPtr tween);
    SequencePtr Insert(float atTime, TweenPtr tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr AppendCallback(Callback fn);
    SequencePtr InsertCallback(float atTime, Callback fn);

    Sequence() : Tween(0) {}

protected:
    void Render(double from, double to, bool fromIncluded) override;
    void Rewind() override;
    bool TargetLost() const override;

private:
    struct Item {
        double start = 0;
        TweenPtr tween;  // null for a callback
        Callback callback;
    };
    SequencePtr Add(double start, TweenPtr tween, Callback callback);
    SequencePtr Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

    std::vector<Item> items_;
    double end_ = 0;
    double lastStart_ = 0;
};

}  // namespace tween

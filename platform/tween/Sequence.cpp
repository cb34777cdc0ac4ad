/*
 * Plays child tweens and callbacks placed on one shared timeline. Items enter through Add, which
 * tracks the end and the latest start and keeps the sequence's own duration in step. Render takes
 * a move between two times, collects the items it touches, sorts them and sends each child to its
 * own local position. Rewind returns the children to 0 and resets their timelines.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/engine/Guard.h"
#include "platform/tween/TweenManager.h"

namespace tween {

SequencePtr Sequence::Create() {
    auto sequence = std::make_shared<Sequence>();
    TweenManager::Get().Add(sequence);
    return sequence;
}

SequencePtr Sequence::Add(double start, TweenPtr tween, Callback callback) {
    if (tween) {
        tween->nested_ = true;
        // A negative loop count becomes a single pass before FullDuration is read, so the end is
        // computed from a finite count.
        if (tween->loops_ < 0) tween->loops_ = 1;
        end_ = std::max(end_, start + tween->FullDuration());
    } else {
        end_ = std::max(end_, start);
    }
    // Join reuses this start: after a 2 second Append at 0, a 3 second Join also starts at 0 and
    // moves the end to 3.
    lastStart_ = start;
    items_.push_back({start, std::move(tween), std::move(callback)});
    SetDuration(static_cast<float>(end_));
    return Self();
}

SequencePtr Sequence::Append(TweenPtr tween) { return Add(end_, std::move(tween), nullptr); }
SequencePtr Sequence::Join(TweenPtr tween) { return Add(lastStart_, std::move(tween), nullptr); }
SequencePtr Sequence::Insert(float atTime, TweenPtr tween) { return Add(std::max(atTime, 0.f), std::move(tween), nullptr); }
SequencePtr Sequence::AppendCallback(Callback fn) { return Add(end_, nullptr, std::move(fn)); }
SequencePtr Sequence::InsertCallback(float atTime, Callback fn) { return Add(std::max(atTime, 0.f), nullptr, std::move(fn)); }

SequencePtr Sequence::AppendInterval(float seconds) {
    // A Join after an interval therefore starts where the gap begins, not where it ends.
    lastStart_ = end_;
    end_ += std::max(seconds, 0.f);
    SetDuration(static_cast<float>(end_));
    return Self();
}

void Sequence::Render(double from, double to, bool fromIncluded) {
    const bool forward = to >= from;
    // The length is kept in single precision and may round below the sum of
    // the parts; reaching the end of a loop must still reach every part.
    if (forward && to >= static_cast<double>(Duration())) to = std::max(to, end_);
    struct Step {
        double when;
        const Item* item;
    };
    std::vector<Step> steps;
    steps.reserve(items_.size());
    for (const Item& item : items_) {
        if (!item.tween) {
            // The start of the range is excluded, so a callback at 1.0 runs in the step 0.9 to 1.0
            // and not again in 1.0 to 1.1. fromIncluded admits one lying exactly on from.
            // Callbacks are skipped when moving backward.
            bool crossed = item.start <= to && (item.start > from || (fromIncluded && item.start >= from));
            if (forward && crossed) steps.push_back({item.start, &item});
            continue;
        }
        const Tween& t = *item.tween;
        if (item.start > to) {
            // Not reached: only undo a child that had moved (rewinds, yoyo).
            if (t.position_ > 0) steps.push_back({item.start, &item});
            continue;
        }
        double target = std::min(to - item.start, t.FullDuration());
        // The second test catches a child that starts exactly at to with no delay: target and
        // position are both 0, yet it still has to start.
        bool due = target != t.position_ || (!t.started_ && target >= t.delay_);
        // In one large step, a child ending at 1.0 is finished before a callback at 1.2 runs.
        if (due) steps.push_back({std::min(item.start + t.FullDuration(), to), &item});
    }
    // Forward, in the order things happen; backward, latest first.
    if (forward)
        std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.when < b.when; });
    else
        std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.item->start > b.item->start; });
    for (const Step& step : steps) {
        if (!IsActive()) return;  // a callback killed the sequence
        const Item& item = *step.item;
        if (!item.tween) {
            engine::Guarded("sequence callback", item.callback);
            continue;
        }
        // An unreached child gives a negative time, such as 1.5 - 2, and is sent to 0.
        item.tween->GotoPosition(std::max(0.0, to - item.start));
    }
}

void Sequence::Rewind() {
    // Latest first, so the earliest tween's start values are the ones left.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween && it->tween->position_ > 0) it->tween->GotoPosition(0);
    for (auto& item : items_)
        if (item.tween) item.tween->ResetTimeline();
}

// One child that has lost its target makes the whole sequence count as lost.
bool Sequence::TargetLost() const {
    if (Tween::TargetLost()) return true;
    return std::any_of(items_.begin(), items_.end(), [](const Item& i) { return i.tween && i.tween->TargetLost(); });
}

}  // namespace tween

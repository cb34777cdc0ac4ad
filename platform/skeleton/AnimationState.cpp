/*
 * Advances animations on tracks in two phases: Update moves time and fires callbacks, then Apply
 * writes the pose. Each track has a current entry, a queue behind it and a list of cut animations
 * whose effects still have to be undone. Update has no skeleton at hand, so a replaced animation
 * is just noted in that list and the next Apply resets it. Callbacks may change the tracks while
 * they are being played, which is why Play looks its track up again and checks that its entry is
 * still current.
 */
#include "platform/skeleton/AnimationState.h"

#include <cmath>

#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"
#include "platform/skeleton/Skeleton.h"

namespace skeleton {
namespace {

// Frame times never add up to decimal delays exactly; closer than this is there.
constexpr double kEpsilon = 1e-6;

}  // namespace

float TrackEntry::AnimationTime() const {
    double d = duration();
    if (d <= 0) return 0;
    if (!loop) return static_cast<float>(std::min(trackTime, d));
    double t = std::fmod(trackTime, d);
    // A time within kEpsilon of the end counts as the start of the next pass. With duration 1 and
    // trackTime 1.9999999 the result is 0, not the last frame.
    return static_cast<float>(d - t < kEpsilon ? 0 : t);
}

const Animation* AnimationState::Find(const std::string& name) const {
    const Animation* a = data_->FindAnimation(name);
    if (!a) engine::LogWarning("skeleton " + data_->name + " has no animation \"" + name + "\"");
    return a;
}

// Negative numbers land on track 0. Growing the list can move the tracks, so references obtained
// earlier may dangle after this call.
AnimationState::Track& AnimationState::TrackAt(int track) {
    if (track < 0) track = 0;
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    return tracks_[track];
}

void AnimationState::Cut(Track& track) {
    // An entry still waiting for its delay has not posed anything, so it leaves nothing to undo.
    // The raw pointer stays valid because data_ keeps the skeleton data alive.
    if (track.current && track.current->started) track.cut.push_back(track.current->animation);
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    const Animation* a = Find(name);
    if (!a) return nullptr;
    Track& t = TrackAt(track);
    // This has to come before current is replaced, or the old animation is lost and its pose would
    // never be reset.
    Cut(t);
    t.queue.clear();
    t.current = std::make_shared<TrackEntry>(TrackEntry{a, track, loop, 0, 0, true, nullptr, nullptr});
    t.delayLeft = 0;
    return t.current;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    const Animation* a = Find(name);
    if (!a) return nullptr;
    Track& t = TrackAt(track);
    auto entry = std::make_shared<TrackEntry>(TrackEntry{a, track, loop, std::max(delay, 0.f), 0, false, nullptr, nullptr});
    if (!t.current) {
        // On an empty track the entry becomes current at once but stays unstarted; Play counts
        // delayLeft down before it shows.
        t.current = entry;
        t.delayLeft = entry->delay;
    } else {
        t.queue.push_back(entry);
    }
    return entry;
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

void AnimationState::ClearTrack(int track) {
    // Unknown tracks are ignored rather than created, unlike in TrackAt.
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[track];
    t.current.reset();
    t.queue.clear();
    t.cut.clear();  // clearing leaves the pose as it stands
    t.delayLeft = 0;
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[track].current;
}

void AnimationState::Update(float dt) {
    dt *= timeScale;
    if (dt <= 0) return;
    // Tracks made by callbacks wait for the next update.
    for (size_t i = 0, n = tracks_.size(); i < n; ++i) Play(i, dt);
}

// Spends dt piece by piece, so one long frame can finish a delay, play an entry to its end and
// carry the remainder into the next ones.
void AnimationState::Play(size_t index, double dt) {
    // Looked up again after callbacks: one that starts a new track moves them.
    auto track = [&]() -> Track& { return tracks_[index]; };
    while (dt > 0 && track().current) {
        TrackEntryPtr entry = track().current;  // callbacks may replace it
        if (!entry->started) {
            // With delayLeft 0.25 and dt 0.4 the wait takes 0.25 and the entry plays the other
            // 0.15 in this same update.
            double wait = std::min(dt, track().delayLeft);
            track().delayLeft -= wait;
            dt -= wait;
            if (track().delayLeft > kEpsilon) return;
            entry->started = true;
        }
        // The next entry starts once this one has ended plus the next's delay.
        double switchAt = track().queue.empty() ? INFINITY : entry->duration() + track().queue.front()->delay;
        // An entry queued after the switch time has already passed gives a negative difference;
        // clamping it to 0 switches at once. A looping entry also counts its duration just once
        // here, so it gives way to a queued one.
        double toSwitch = std::max(switchAt - entry->trackTime, 0.0);
        bool switching = dt >= toSwitch - kEpsilon;
        double step = std::min(dt, toSwitch);
        // Landing exactly on switchAt, rather than on a rounded sum, keeps the entry from stopping
        // a hair short of its end.
        Advance(*entry, switching ? switchAt : entry->trackTime + step);
        dt -= step;
        Track& t = track();
        if (t.current != entry) return;  // a callback set something new
        if (!switching) return;
        Cut(t);
        // With duration 1, a next delay of 0.5, trackTime 1.4 and dt 0.3, the switch comes after
        // 0.1 and the next entry receives the remaining 0.2.
        t.current = t.queue.front();
        t.queue.pop_front();
        t.current->started = true;
        t.delayLeft = 0;
        if (dt <= 0) return;
    }
}

void AnimationState::Advance(TrackEntry& entry, double to) {
    const double before = entry.trackTime;
    // The new time is stored before anything fires, so callbacks already see where the entry has
    // moved to.
    entry.trackTime = to;
    const double d = entry.duration();
    const Animation& anim = *entry.animation;
    // Events and completions crossed by (before, after], pass by pass.
    auto passEvents = [&](double from, double to, bool includeFrom) {
        for (const EventKey& key : anim.events) {
            // The start of the range is left out because the previous call covered it as its end;
            // includeFrom lets a key at time 0 fire when a pass begins.
            if (key.time < from || key.time > to || (key.time == from && !includeFrom)) continue;
            const EventData& ev = data_->events[key.event];
            if (entry.onEvent) engine::Guarded("skeleton event", [&] { entry.onEvent(entry, ev); });
            if (Event) engine::Guarded("skeleton event", [&] { Event(entry, ev); });
        }
    };
    auto complete = [&] {
        if (entry.onComplete) engine::Guarded("skeleton complete", [&] { entry.onComplete(entry); });
        if (Complete) engine::Guarded("skeleton complete", [&] { Complete(entry); });
    };
    // Zero length is handled apart because the pass count below divides by the duration.
    if (d <= 0) {
        if (before == 0 && to > 0) complete();
        return;
    }
    if (!entry.loop) {
        // Once the end is reached nothing fires again, however long the last frame is held.
        if (before >= d) return;
        passEvents(before, std::min(entry.trackTime, d), before == 0);
        if (entry.trackTime >= d - kEpsilon) {
            // Raising a time just short of d to d makes the check above hold on the next call, so
            // completion is not reported twice.
            entry.trackTime = std::max(entry.trackTime, d);
            complete();
        }
        return;
    }
    // The number of passes already completed; the epsilon counts a time that rounding left just
    // under a boundary as past it.
    long pass = static_cast<long>(std::floor((before + kEpsilon) / d));
    double from = std::max(before - pass * d, 0.0);
    bool includeFrom = before == 0;
    // With duration 1, before 0.8 and a new time of 2.3, this covers 0.8 to 1 and completes, then
    // 0 to 1 and completes, and leaves 0 to 0.3 for the call after the loop.
    for (double left = entry.trackTime - pass * d; left >= d - kEpsilon; left -= d, from = 0, includeFrom = true, ++pass) {
        passEvents(from, d, includeFrom);
        complete();
    }
    passEvents(from, entry.trackTime - pass * d, includeFrom);
}

void AnimationState::Apply(Skeleton& skeleton) {
    for (Track& t : tracks_) {
        // Resets come before the track's current pose, which they would otherwise wipe out.
        for (const Animation* a : t.cut) a->ResetKeyed(skeleton);
        t.cut.clear();
        if (t.current && t.current->started) t.current->animation->Apply(skeleton, t.current->AnimationTime());
    }
}

}  // namespace skeleton

#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

class Skeleton;

// One animation on a track: set now, or queued behind the one before it.
struct TrackEntry {
    const Animation* animation = nullptr;
    int track = 0;
    bool loop = false;
    float delay = 0;      // after the previous entry's end (or after queuing on an empty track)
    double trackTime = 0;  // seconds played
    bool started = false;
    std::function<void(TrackEntry&)> onComplete;  // at the end of every pass
    std::function<void(TrackEntry&, const EventData&)> onEvent;

    float duration() const { return animation ? animation->duration : 0; }
    // Where the animation stands: wrapped when looping, else held at its end.
    float AnimationTime() const;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

// Plays animations on numbered tracks. A new entry replaces the old one with
// a hard cut: what the old animation keyed goes back to the setup pose. A
// non-looping entry with nothing queued holds its last frame.
class AnimationState {
public:
    explicit AnimationState(SkeletonDataPtr data) : data_(std::move(data)) {}

    // Replaces what plays on the track and drops its queue. Nullable: null
    // (and logged) when the data has no such animation; nothing changes.
    TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
    // Queues after the track's last entry: it starts `delay` seconds after
    // that one ends; on an empty track, `delay` seconds from now. Nullable as
    // SetAnimation.
    TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay);
    void ClearTracks();
    void ClearTrack(int track);
    // Nullable: the entry showing (or waiting for its delay) on the track.
    TrackEntryPtr GetCurrent(int track) const;

    float timeScale = 1;
    // Every entry's completion and events, after the entry's own callbacks.
    std::function<void(TrackEntry&)> Complete;
    std::function<void(TrackEntry&, const EventData&)> Event;

    void Update(float dt);
    void Apply(Skeleton& skeleton);

private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
        double delayLeft = 0;  // of `current`, before it starts
        std::vector<const Animation*> cut;  // animations to undo at the next apply
    };
    const Animation* Find(const std::string& name) const;
    Track& TrackAt(int track);
    void Play(size_t track, double dt);
    void Advance(TrackEntry& entry, double to);  // fires what it crosses
    void Cut(Track& track);

    SkeletonDataPtr data_;
    std::vector<Track> tracks_;
};

}  // namespace skeleton

#pragma once
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace skeleton {

class Skeleton;

// Keys of one bone property. Values are offsets from the setup pose:
// rotation and translation add to it, scale multiplies it.
struct BoneTimeline {
    enum class Kind { Rotate, Translate, Scale };
    struct Key {
        float time = 0;
        float x = 0, y = 0;  // rotate uses x (degrees)
        bool stepped = false;  // hold this value until the next key
    };
    int bone = 0;
    Kind kind = Kind::Rotate;
    std::vector<Key> keys;
};

struct SlotTimeline {
    enum class Kind { Attachment, Color };
    struct Key {
        float time = 0;
        std::string attachment;  // empty: no attachment
        engine::Color color;
        bool stepped = false;
    };
    int slot = 0;
    Kind kind = Kind::Attachment;
    std::vector<Key> keys;
};

struct EventKey {
    float time = 0;
    int event = 0;  // index into the skeleton data's events
};

// Keyed changes of bones and slots over `duration` seconds.
class Animation {
public:
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;  // by time

    // Poses the skeleton at `time` (already wrapped or clamped by the caller).
    void Apply(Skeleton& skeleton, float time) const;
    // Puts every property this animation keys back to the setup pose (what a
    // hard cut to another animation leaves behind).
    void ResetKeyed(Skeleton& skeleton) const;
};

}  // namespace skeleton

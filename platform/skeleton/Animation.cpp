/*
 * Samples keyed timelines at one moment and writes the result straight into a Skeleton's bones and
 * slots. For each timeline it finds the key at or before the time and, for bones and slot colours,
 * blends linearly toward the next key. Just local values change here; world transforms stay stale
 * until Skeleton::UpdateWorldTransform runs. ResetKeyed is the reverse step, which AnimationState
 * runs for replaced animations before it applies the current one.
 */
#include "platform/skeleton/Animation.h"

#include <algorithm>

#include "platform/skeleton/Skeleton.h"

namespace skeleton {
namespace {

// Index of the last key at or before `time`; -1 before the first.
template <class Key>
int KeyBefore(const std::vector<Key>& keys, float time) {
    // The binary search needs keys sorted by time. Of several keys at the same time the last one
    // wins: with keys at 0, 1, 1 and 2, time 1 gives index 2.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Fraction between key i and i+1, 0 when stepped or at the ends.
template <class Key>
float Between(const std::vector<Key>& keys, int i, float time) {
    if (i < 0 || i + 1 >= static_cast<int>(keys.size()) || keys[i].stepped) return 0;
    float span = keys[i + 1].time - keys[i].time;
    // Two keys at the same time give a span of 0, which must not be divided by.
    return span > 0 ? std::clamp((time - keys[i].time) / span, 0.f, 1.f) : 0.f;
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time) const {
    auto& boneList = skeleton.bones();
    for (const BoneTimeline& tl : bones) {
        if (tl.keys.empty()) continue;
        // Before the first key a bone already takes that key's value unblended, unlike slots,
        // which are left alone until their first key.
        int i = std::max(KeyBefore(tl.keys, time), 0);
        float f = time < tl.keys[0].time ? 0.f : Between(tl.keys, i, time);
        const auto& a = tl.keys[i];
        // On the last key b is the same key as a, so the final value holds.
        const auto& b = tl.keys[std::min<size_t>(i + 1, tl.keys.size() - 1)];
        float x = engine::Lerp(a.x, b.x, f), y = engine::Lerp(a.y, b.y, f);
        Bone& bone = boneList[tl.bone];
        const BoneData& setup = bone.data();
        switch (tl.kind) {
            // Starting from the setup values rather than the live ones keeps repeated calls from
            // adding up. Setup rotation 30 with a key of 15 gives 45; setup scale 2 with a key of
            // 1.5 gives 3.
            case BoneTimeline::Kind::Rotate: bone.rotation = setup.rotation + x; break;
            case BoneTimeline::Kind::Translate: bone.x = setup.x + x; bone.y = setup.y + y; break;
            case BoneTimeline::Kind::Scale: bone.scaleX = setup.scaleX * x; bone.scaleY = setup.scaleY * y; break;
        }
    }
    auto& slotList = skeleton.slots();
    for (const SlotTimeline& tl : slots) {
        int i = KeyBefore(tl.keys, time);
        if (i < 0) continue;  // before the first key the slot keeps what it shows
        Slot& slot = slotList[tl.slot];
        if (tl.kind == SlotTimeline::Kind::Attachment) {
            const std::string& name = tl.keys[i].attachment;
            slot.SetAttachment(name.empty() ? nullptr : skeleton.GetAttachment(tl.slot, name));
        } else {
            float f = Between(tl.keys, i, time);
            const auto& a = tl.keys[i].color;
            const auto& b = tl.keys[std::min<size_t>(i + 1, tl.keys.size() - 1)].color;
            slot.color = {engine::Lerp(a.r, b.r, f), engine::Lerp(a.g, b.g, f), engine::Lerp(a.b, b.b, f),
                          engine::Lerp(a.a, b.a, f)};
        }
    }
}

// A keyed bone goes back whole, including properties that this animation has no timeline for.
void Animation::ResetKeyed(Skeleton& skeleton) const {
    for (const BoneTimeline& tl : bones) skeleton.bones()[tl.bone].SetToSetupPose();
    for (const SlotTimeline& tl : slots) {
        Slot& slot = skeleton.slots()[tl.slot];
        if (tl.kind == SlotTimeline::Kind::Color) slot.color = slot.data().color;
        else slot.SetAttachment(skeleton.GetAttachment(tl.slot, slot.data().attachmentName));
    }
}

}  // namespace skeleton

/*
 * Parses a skeleton text into a SkeletonData, checking names and types on the way.
 * ReadSkeletonJson runs the readers in an order that matters: slots name bones, the skin names
 * slots, and animations name bones, slots and events, so each of these must already be stored. Bad
 * input throws from deep inside the readers, and the one catch in ReadSkeletonJson turns it into
 * the error text and a null result, so a half-filled object never reaches the caller.
 */
#include "platform/skeleton/SkeletonJson.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"

namespace skeleton {
namespace {

using nlohmann::json;

// Derives from std::runtime_error so that one catch of std::exception handles it together with the
// JSON library's own errors.
struct Fail : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing key or an explicit null gives the fallback, while another type throws: "x": "5" is
// refused, not converted. If j is not an object, find returns end and the fallback applies as
// well.
float Num(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_number()) throw Fail(std::string("\"") + key + "\" is not a number");
    return it->get<float>();
}

// Missing, null and "" all come back as an empty string, so callers cannot tell them apart.
std::string Str(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    if (!it->is_string()) throw Fail(std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
}

// A missing key leaves the default Color, but unlike in Num and Str an explicit null is an error
// here.
engine::Color ColorOf(const json& j, const char* key) {
    engine::Color c;
    auto it = j.find(key);
    if (it != j.end() && !(it->is_string() && engine::ParseHexColor(it->get<std::string>(), c)))
        throw Fail(std::string("bad colour \"") + key + "\"");
    return c;
}

const json& Member(const json& j, const char* key, json::value_t type) {
    static const json emptyObject = json::object(), emptyArray = json::array();
    auto it = j.find(key);
    if (it == j.end()) return type == json::value_t::array ? emptyArray : emptyObject;
    if (it->type() != type) throw Fail(std::string("\"") + key + "\" has the wrong type");
    return *it;
}

void ReadBones(const json& root, SkeletonData& data) {
    for (const json& b : Member(root, "bones", json::value_t::array)) {
        BoneData bone;
        bone.index = static_cast<int>(data.bones.size());
        bone.name = Str(b, "name");
        if (bone.name.empty() || data.FindBone(bone.name)) throw Fail("bone without a unique name");
        std::string parent = Str(b, "parent");
        if (!parent.empty()) {
            // Only bones already stored can be found, so a parent's index is lower than its
            // child's, and a bone can be neither its own parent nor part of a loop.
            const BoneData* p = data.FindBone(parent);
            if (!p) throw Fail("bone " + bone.name + ": parent " + parent + " must come first");
            bone.parent = p->index;
        }
        bone.x = Num(b, "x", 0);
        bone.y = Num(b, "y", 0);
        bone.rotation = Num(b, "rotation", 0);
        bone.scaleX = Num(b, "scaleX", 1);
        bone.scaleY = Num(b, "scaleY", 1);
        data.bones.push_back(bone);
    }
    if (data.bones.empty()) throw Fail("no bones");
}

void ReadSlots(const json& root, SkeletonData& data) {
    for (const json& s : Member(root, "slots", json::value_t::array)) {
        SlotData slot;
        slot.index = static_cast<int>(data.slots.size());
        slot.name = Str(s, "name");
        if (slot.name.empty() || data.FindSlot(slot.name)) throw Fail("slot without a unique name");
        // A missing "bone" gives an empty name, which ReadBones lets no bone have, so it fails
        // here too.
        const BoneData* bone = data.FindBone(Str(s, "bone"));
        if (!bone) throw Fail("slot " + slot.name + ": unknown bone");
        slot.bone = bone->index;
        slot.color = ColorOf(s, "color");
        slot.attachmentName = Str(s, "attachment");
        data.slots.push_back(slot);
    }
}

void ReadSkin(const json& root, SkeletonData& data, const PictureLookup& pictures) {
    for (const auto& [slotName, entries] : Member(root, "skin", json::value_t::object).items()) {
        int slot = data.FindSlotIndex(slotName);
        if (slot < 0) throw Fail("skin: unknown slot " + slotName);
        if (!entries.is_object()) throw Fail("skin: slot " + slotName + " is not an object");
        for (const auto& [name, r] : entries.items()) {
            auto a = std::make_shared<Attachment>();
            a->name = name;
            a->picture = Str(r, "picture");
            // The entry's own name doubles as the picture name when none is given.
            if (a->picture.empty()) a->picture = name;
            a->sprite = pictures ? pictures(a->picture) : nullptr;
            if (!a->sprite) engine::LogWarning("skeleton " + data.name + ": no picture " + a->picture);
            // The picture's size is only the fallback for width and height, so written values win
            // and also serve an attachment without a sprite.
            engine::Vec2 size = a->sprite ? a->sprite->size() : engine::Vec2{};
            a->x = Num(r, "x", 0);
            a->y = Num(r, "y", 0);
            a->rotation = Num(r, "rotation", 0);
            a->width = Num(r, "width", size.x);
            a->height = Num(r, "height", size.y);
            a->color = ColorOf(r, "color");
            a->Build();
            data.defaultSkin.Set(slot, name, std::move(a));
        }
    }
}

void ReadEvents(const json& root, SkeletonData& data) {
    // The integer is read as a float and cut towards zero, so 2.9 becomes 2.
    for (const auto& [name, e] : Member(root, "events", json::value_t::object).items())
        data.events.push_back({name, static_cast<int>(Num(e, "int", 0)), Num(e, "float", 0), Str(e, "string")});
}

template <class Key>
void SortKeys(std::vector<Key>& keys, float& duration) {
    // The stable sort keeps keys with equal times in file order. After it the last key is the
    // latest, so duration grows to the maximum over all timelines passed in.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    if (!keys.empty()) duration = std::max(duration, keys.back().time);
}

Animation ReadAnimation(const std::string& name, const json& a, const SkeletonData& data) {
    Animation anim;
    anim.name = name;
    float lastKey = 0;
    for (const auto& [boneName, timelines] : Member(a, "bones", json::value_t::object).items()) {
        const BoneData* bone = data.FindBone(boneName);
        if (!bone) throw Fail("animation " + name + ": unknown bone " + boneName);
        for (const auto& [kindName, keys] : timelines.items()) {
            BoneTimeline tl;
            tl.bone = bone->index;
            if (kindName == "rotate") tl.kind = BoneTimeline::Kind::Rotate;
            else if (kindName == "translate") tl.kind = BoneTimeline::Kind::Translate;
            else if (kindName == "scale") tl.kind = BoneTimeline::Kind::Scale;
            else throw Fail("animation " + name + ": unknown bone timeline " + kindName);
            // The neutral value for a missing x or y: 1 leaves a scale unchanged, 0 adds no
            // movement.
            const float base = tl.kind == BoneTimeline::Kind::Scale ? 1.f : 0.f;
            for (const json& k : keys) {
                BoneTimeline::Key key;
                key.time = Num(k, "time", 0);
                // A rotation has one number, the angle, and keeps it in x.
                key.x = tl.kind == BoneTimeline::Kind::Rotate ? Num(k, "angle", 0) : Num(k, "x", base);
                key.y = Num(k, "y", base);
                // Any curve text other than "stepped" is accepted and stored as not stepped.
                key.stepped = Str(k, "curve") == "stepped";
                tl.keys.push_back(key);
            }
            SortKeys(tl.keys, lastKey);
            anim.bones.push_back(std::move(tl));
        }
    }
    for (const auto& [slotName, timelines] : Member(a, "slots", json::value_t::object).items()) {
        int slot = data.FindSlotIndex(slotName);
        if (slot < 0) throw Fail("animation " + name + ": unknown slot " + slotName);
        for (const auto& [kindName, keys] : timelines.items()) {
            SlotTimeline tl;
            tl.slot = slot;
            if (kindName == "attachment") tl.kind = SlotTimeline::Kind::Attachment;
            else if (kindName == "color") tl.kind = SlotTimeline::Kind::Color;
            else throw Fail("animation " + name + ": unknown slot timeline " + kindName);
            for (const json& k : keys) {
                SlotTimeline::Key key;
                // Both slot timeline kinds share this key type and read all its fields, so an
                // absent one takes its default.
                key.time = Num(k, "time", 0);
                key.attachment = Str(k, "name");
                key.color = ColorOf(k, "color");
                key.stepped = Str(k, "curve") == "stepped";
                tl.keys.push_back(key);
            }
            SortKeys(tl.keys, lastKey);
            anim.slots.push_back(std::move(tl));
        }
    }
    for (const json& e : Member(a, "events", json::value_t::array)) {
        const EventData* ev = data.FindEvent(Str(e, "name"));
        if (!ev) throw Fail("animation " + name + ": unknown event " + Str(e, "name"));
        // Stores the event's position in data.events, found by pointer distance: the third event
        // gives 2.
        anim.events.push_back({Num(e, "time", 0), static_cast<int>(ev - data.events.data())});
    }
    SortKeys(anim.events, lastKey);
    // With last keys at 0.5 and 1.2 the duration is 1.2, unless the file writes one, which wins
    // even when it is shorter.
    anim.duration = Num(a, "duration", lastKey);
    return anim;
}

}  // namespace

SkeletonDataPtr ReadSkeletonJson(std::string_view text, const PictureLookup& pictures, std::string& error) {
    // The final false turns parse exceptions off; a syntax error gives a discarded value instead,
    // so this can stand outside the try.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    try {
        data->name = Str(root, "name");
        ReadBones(root, *data);
        ReadSlots(root, *data);
        ReadSkin(root, *data, pictures);
        ReadEvents(root, *data);
        // The library's default object type is sorted by key, so animations are stored in name
        // order, not file order.
        for (const auto& [name, a] : Member(root, "animations", json::value_t::object).items())
            data->animations.push_back(ReadAnimation(name, a, *data));
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    return data;
}

}  // namespace skeleton

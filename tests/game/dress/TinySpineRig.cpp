/*
 * Holds the skeleton JSON of the tiny test character and serves it through a loader. TinyRigGroups
 * maps a group name to JSON text, written out by hand for the body and the odd cases and generated
 * by ItemJson for the regular items. TinyRigLoader::GroupAsset answers skeleton requests from that
 * map and makes plain sprites on demand. It counts skeleton requests whether or not the group
 * exists, which lets tests see if a caller caches.
 */
#include "tests/game/dress/TinySpineRig.h"

#include "platform/engine/Texture.h"

namespace dress_test {
namespace {

// Slots in draw order; every item attachment is a region on one picture.
const char* kBody = R"({
  "name": "10001",
  "bones": [{"name": "root"}, {"name": "role", "parent": "root", "y": 200}],
  "slots": [
    {"name": "hairback", "bone": "role"},
    {"name": "body", "bone": "role", "attachment": "body"},
    {"name": "handR1", "bone": "role", "attachment": "handR1"},
    {"name": "handL1", "bone": "role", "attachment": "handL1"},
    {"name": "skirt_body", "bone": "role"},
    {"name": "lsts_body", "bone": "role"},
    {"name": "lsts_armR_up", "bone": "role"}, {"name": "lsts_armR_down", "bone": "role"},
    {"name": "lsts_armL_up", "bone": "role"}, {"name": "lsts_armL_down", "bone": "role"},
    {"name": "dress_body", "bone": "role"},
    {"name": "dress_armR_up", "bone": "role"}, {"name": "dress_armR_down", "bone": "role"},
    {"name": "dress_armL_up", "bone": "role"}, {"name": "dress_armL_down", "bone": "role"},
    {"name": "coat_body", "bone": "role"},
    {"name": "bang", "bone": "role"},
    {"name": "bang_colour", "bone": "role"}
  ],
  "skin": {
    "body": {"body": {"picture": "skin", "width": 40, "height": 80}},
    "handR1": {"handR1": {"picture": "skin", "x": -30, "width": 8, "height": 8}},
    "handL1": {"handL1": {"picture": "skin", "x": 30, "width": 8, "height": 8}}
  },
  "animations": {
    "stand": {"duration": 1, "bones": {"role": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 4}]}}},
    "pose1": {"duration": 0.5, "bones": {"role": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 10, "y": 0}]}}}
  }
})";

// An item: the named slots with one attachment each, called "<slot>_<id>".
std::string ItemJson(const std::string& id, std::initializer_list<const char*> slots) {
    // Slots and skin are built in one pass, so each slot's setup attachment has a matching skin
    // entry. For id "1001b" and slot "hairback", both sides name "hairback_1001b".
    std::string slotList, skin;
    for (const char* slot : slots) {
        const std::string s = slot;
        const std::string attachment = s + "_" + id;
        // The comma goes before each entry except the first, because JSON allows no trailing
        // comma.
        if (!slotList.empty()) slotList += ",";
        slotList += R"({"name": ")" + s + R"(", "bone": "root", "attachment": ")" + attachment + R"("})";
        if (!skin.empty()) skin += ",";
        skin += R"(")" + s + R"(": {")" + attachment + R"(": {"picture": "cloth", "width": 10, "height": 10}})";
    }
    return R"({"name": ")" + id + R"(", "bones": [{"name": "root"}], "slots": [)" + slotList + R"(], "skin": {)" + skin + "}}";
}

}  // namespace

const std::map<std::string, std::string>& TinyRigGroups() {
    // Built on the first call and constant afterwards, so the iterator GroupAsset takes stays
    // valid.
    static const std::map<std::string, std::string> groups = [] {
        std::map<std::string, std::string> g;
        g["10001"] = kBody;
        g["1001"] = ItemJson("1001", {"bang", "bang_colour"});
        g["1001b"] = ItemJson("1001b", {"hairback"});
        g["2001"] = ItemJson("2001", {"dress_body", "dress_armR_down", "dress_armR_up", "dress_armL_up", "dress_armL_down"});
        g["2002"] = ItemJson("2002", {"dress_body", "dress_armR_up"});
        g["3001"] = ItemJson("3001", {"coat_body"});
        g["9998"] = R"({"name": "9998", "bones": [)";  // cut short: does not parse
        g["5001"] = ItemJson("5001", {"lsts_body", "lsts_armR_up", "lsts_armR_down", "lsts_armL_up", "lsts_armL_down"});
        // "wings" is not a slot of the body; "ghost" names an attachment its skin lacks.
        g["4001"] = R"({"name": "4001", "bones": [{"name": "root"}],
          "slots": [{"name": "wings", "bone": "root", "attachment": "wing"},
                    {"name": "bang", "bone": "root", "attachment": "ghost"},
                    {"name": "skirt_body", "bone": "root", "attachment": "skirt"}],
          "skin": {"wings": {"wing": {"picture": "cloth"}}, "skirt_body": {"skirt": {"picture": "cloth"}}}})";
        return g;
    }();
    return groups;
}

// There is nothing to prepare; co_return is what makes the empty body a coroutine, and it finishes
// without waiting.
engine::Routine TinyRigLoader::Init() { co_return; }

std::shared_ptr<const void> TinyRigLoader::GroupAsset(const std::string& abPath, const std::string& spriteName,
                                                      TZ::AssetKind kind) {
    if (kind == TZ::AssetKind::Sprite) {
        // The group plays no part for pictures: one sprite is kept per name, and a repeated
        // request returns the same object.
        auto& sprite = sprites_[spriteName];
        if (!sprite) sprite = engine::MakeSprite(engine::MakeSolidTexture(8, 8, engine::Color::White(), spriteName), spriteName);
        return sprite;
    }
    // Other asset kinds and other file names get null and are not counted.
    if (kind != TZ::AssetKind::SkeletonData || spriteName != "orvik_SkeletonData") return nullptr;
    // Counted before the lookup, so a request for an unknown group such as 9999 is recorded as
    // well.
    ++skeletonRequests[abPath];
    auto it = TinyRigGroups().find(abPath);
    if (it == TinyRigGroups().end()) return nullptr;
    // Each request gets a new asset; sharing one between characters is up to the caller.
    auto asset = std::make_shared<engine::SkeletonDataAsset>();
    asset->name = spriteName;
    // The text is handed over unparsed, so the broken 9998 leaves here like any other item and
    // fails only in the code that reads it.
    asset->text = it->second;
    return asset;
}

}  // namespace dress_test

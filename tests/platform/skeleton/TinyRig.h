/*
 * Supplies the small skeletons, pictures and reader that the skeleton tests share. The JSON texts
 * are read through Read, which asks Pages for pictures by name. Many tests rely on exact numbers,
 * slot order and page assignment in these texts, so a change here shifts their expected values.
 */
#pragma once
#include <map>
#include <string>

#include "platform/engine/Texture.h"
#include "platform/skeleton/SkeletonJson.h"

namespace skeletontest {

// A tiny synthetic rig: a body with six slots, and two pieces (hair, coat)
// whose slots share the body's names. Pictures sit on three pages.
inline const char* kBodyJson = R"({
  "name": "body",
  "bones": [
    {"name": "root"},
    {"name": "role", "parent": "root", "y": 100},
    {"name": "arm", "parent": "role", "x": 30, "rotation": 90}
  ],
  "slots": [
    {"name": "hairback", "bone": "role"},
    {"name": "body", "bone": "role", "attachment": "body", "color": "#FFEEDDFF"},
    {"name": "coat_body", "bone": "role"},
    {"name": "dress_armR_up", "bone": "arm", "attachment": "arm"},
    {"name": "handR1", "bone": "arm", "attachment": "hand"},
    {"name": "bang", "bone": "role"}
  ],
  "skin": {
    "body": {"body": {"picture": "page1", "width": 20, "height": 40}},
    "dress_armR_up": {"arm": {"picture": "page2", "x": 5, "width": 10, "height": 10}},
    "handR1": {"hand": {"picture": "page2", "width": 4, "height": 4},
               "fist": {"picture": "page1", "width": 4, "height": 4}}
  },
  "events": {"step": {"int": 3}},
  "animations": {
    "stand": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 10}]}}
    },
    "pose1": {
      "duration": 0.5,
      "bones": {"role": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 50, "y": 0}]}},
      "slots": {"handR1": {"attachment": [{"time": 0.25, "name": "fist"}]},
                "body": {"color": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 0.5, "color": "#00000000"}]}},
      "events": [{"time": 0.25, "name": "step"}]
    }
  }
})";

// Made to differ from the body on purpose-relevant points: bang comes first here but last there,
// tail has no matching body slot, and tail's picture has no size given.
inline const char* kHairJson = R"({
  "name": "hair",
  "bones": [{"name": "root"}],
  "slots": [
    {"name": "bang", "bone": "root", "attachment": "bang_a"},
    {"name": "hairback", "bone": "root", "attachment": "hairback_a"},
    {"name": "tail", "bone": "root", "attachment": "tail"}
  ],
  "skin": {
    "bang": {"bang_a": {"picture": "page3", "width": 8, "height": 8}},
    "hairback": {"hairback_a": {"picture": "page3", "y": -20, "width": 8, "height": 8}},
    "tail": {"tail": {"picture": "page3"}}
  }
})";

// dress_armR_up has no attachment, which lets a test show that an empty slot of a piece leaves the
// body's arm alone.
inline const char* kCoatJson = R"({
  "name": "coat",
  "bones": [{"name": "root"}],
  "slots": [
    {"name": "coat_body", "bone": "root", "attachment": "coat"},
    {"name": "dress_armR_up", "bone": "root"}
  ],
  "skin": {"coat_body": {"coat": {"picture": "page3", "width": 30, "height": 30}}}
})";

// Solid pages of 16x16 pixels by name; counts the look-ups.
struct Pages {
    std::map<std::string, engine::SpritePtr> sprites;
    int lookups = 0;
    skeleton::PictureLookup lookup() {
        // The returned function holds a pointer to this object, so Pages must outlive its use.
        return [this](const std::string& name) -> engine::SpritePtr {
            ++lookups;
            // Indexing adds an empty entry for a new name, and the reference lets the line below
            // fill it. Later look-ups of a page then share one sprite and one texture, which is
            // what lets neighbouring regions be drawn together.
            auto& s = sprites[name];
            // rfind from position 0 is a prefix test: "page3" gets a picture, while "lost" stays
            // null.
            if (!s && name.rfind("page", 0) == 0)
                s = engine::MakeSprite(engine::MakeSolidTexture(16, 16, engine::Color::White(), name), name);
            return s;
        };
    }
};

inline skeleton::SkeletonDataPtr Read(const char* json, Pages& pages) {
    std::string error;
    auto data = skeleton::ReadSkeletonJson(json, pages.lookup(), error);
    // Marks the test as failed with the reader's reason but does not stop it, so the caller then
    // receives null.
    if (!data) ADD_FAILURE() << error;
    return data;
}

}  // namespace skeletontest

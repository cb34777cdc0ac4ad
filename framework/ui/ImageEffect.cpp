/*
 * Plays a list of sprites on the node's Image, `duration` seconds per frame. Start finds the Image
 * and may call Play, which rewinds the clock; Update then derives the frame from the elapsed time
 * and either wraps or stops.
 */
#include "framework/ui/ImageEffect.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteLookup.h"

QUEN_REGISTER_COMPONENT(ImageEffect, "ImageEffect");

void ImageEffect::Fields(engine::Fields& f) {
    if (f.loading()) {
        auto it = f.json().find("sprite_frames");
        // Without a sprite array in the data the current frames are kept.
        if (it != f.json().end() && it->is_array()) {
            sprite_frames.clear();
            for (const auto& name : *it)
                if (name.is_string()) sprite_frames.push_back(engine::LookupSprite(name.get<std::string>()));
        }
    } else {
        auto& names = f.json()["sprite_frames"] = nlohmann::json::array();
        // An empty slot is written as an empty name, so the later frames keep their positions.
        for (const auto& s : sprite_frames) names.push_back(s ? s->name : "");
    }
    f("duration", duration);
    f("is_loop", is_loop);
    f("play_onload", play_onload);
}

void ImageEffect::Start() {
    img = node()->GetComponent<engine::Image>();
    if (play_onload) Play(is_loop);
}

void ImageEffect::Play(bool loop) {
    // A refused call changes nothing, so an animation already running carries on.
    if (sprite_frames.size() < 2 || duration <= 0) return;
    is_loop = loop;
    played_time = 0;
    frame_ = 0;
    is_playing = true;
    if (auto* image = img.get()) image->SetSprite(sprite_frames[0]);
}

void ImageEffect::Update() {
    if (!is_playing) return;
    // `duration` can change after Play checked it; this guards the division below.
    if (duration <= 0) {
        stop_anim();
        return;
    }
    played_time += engine::Runtime::Current().time().deltaTime;
    const int count = static_cast<int>(sprite_frames.size());
    int index = static_cast<int>(played_time / duration);
    if (is_loop) {
        // Takes whole rounds off both index and clock, keeping the remainder: four frames of 0.1 s
        // at 0.45 s give index 4, which becomes 0 with 0.05 s played. The loop covers a long frame
        // that spans several rounds.
        while (index >= count) {
            index -= count;
            played_time -= count * duration;
        }
    } else if (index >= count) {
        // A single run ends without touching the Image, so the last sprite set stays visible.
        is_playing = false;
        played_time = 0;
        return;
    }
    frame_ = index;
    if (auto* image = img.get()) image->SetSprite(sprite_frames[index]);
}

#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture.h"

namespace engine {
class Image;
}

// Plays a list of sprites on its image, `duration` seconds per frame,
// looping or once. A duration of 0 or less plays nothing.
class ImageEffect : public engine::Component {
public:
    std::vector<engine::SpritePtr> sprite_frames;
    float duration = 0.1f;
    bool is_loop = false;
    bool play_onload = false;
    float played_time = 0;
    bool is_playing = false;
    // Nullable: null until the first run, or without an image.
    engine::Ref<engine::Image> img;

    void Start() override;
    void Update() override;
    void Fields(engine::Fields& f) override;

    void play_loop() { Play(true); }
    void play_once() { Play(false); }
    void stop_anim() { is_playing = false; }
    int frame() const { return frame_; }

private:
    void Play(bool loop);
    int frame_ = 0;
};

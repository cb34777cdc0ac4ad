#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Drawable.h"

namespace engine {

// A stand-in for particle effects: Play shows a short burst of small squares
// flying out from the node's centre and fading; Clear removes it at once.
class ParticleSystem : public Component, public Drawable {
public:
    float duration = 0.6f;
    int count = 12;
    float speed = 240;  // reference units per second
    float size = 14;
    Color color = Color::FromBytes(255, 236, 140);
    bool playOnAwake = false;
    bool loop = false;

    void Play();
    void Stop() { playing_ = false; }
    void Clear() { elapsed_ = -1; }
    bool isPlaying() const { return playing_; }
    // Seconds into the burst shown now; negative when nothing shows.
    float elapsed() const { return elapsed_; }

    void Awake() override;
    void Update() override;
    void Draw(DrawSink& sink, float alpha) override;
    void Fields(engine::Fields& f) override;

private:
    bool playing_ = false;
    float elapsed_ = -1;
};

}  // namespace engine

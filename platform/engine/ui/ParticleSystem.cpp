/*
 * Draws a burst of squares from a single clock. Play sets elapsed_ to 0, Update advances it, and
 * Draw works out each square from it, so no particle is stored. A negative elapsed_ means nothing
 * is showing.
 */
#include "platform/engine/ui/ParticleSystem.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"

namespace engine {

QUEN_REGISTER_COMPONENT(ParticleSystem, "ParticleSystem");

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (elapsed_ < 0) return;
    elapsed_ += Time::Get().deltaTime;
    if (elapsed_ < duration) return;
    // Stop only clears playing_, so a burst under way still runs to its end and then is not
    // restarted, even with loop on.
    if (playing_ && loop) elapsed_ = 0;
    else {
        elapsed_ = -1;
        playing_ = false;
    }
}

void ParticleSystem::Draw(DrawSink& sink, float alpha) {
    if (elapsed_ < 0 || duration <= 0 || count <= 0) return;
    float t = Clamp01(elapsed_ / duration);
    Affine world = node()->worldMatrix();
    Color c = color;
    c.a *= alpha * (1 - t);
    Mesh mesh;
    // Evenly spread directions: the burst looks the same every time.
    for (int i = 0; i < count; ++i) {
        // The half step centres each direction in its slice: a count of 4 gives 45, 135, 225 and
        // 315 degrees.
        float angle = 6.2831853f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        Vec2 centre{std::cos(angle) * speed * elapsed_, std::sin(angle) * speed * elapsed_};
        // Half the side, shrinking to half its first value: size 14 goes from 7 to 3.5.
        float h = size * 0.5f * (1 - 0.5f * t);
        int base = static_cast<int>(mesh.vertices.size());
        for (Vec2 corner : {Vec2{-h, -h}, Vec2{-h, h}, Vec2{h, h}, Vec2{h, -h}})
            mesh.vertices.push_back({world.Apply(centre + corner), {0, 0}, c});
        for (int k : {0, 1, 2, 2, 3, 0}) mesh.indices.push_back(base + k);
    }
    sink.AddMesh(std::move(mesh));
}

void ParticleSystem::Fields(engine::Fields& f) {
    f("duration", duration);
    f("count", count);
    f("speed", speed);
    f("size", size);
    f("color", color);
    f("playOnAwake", playOnAwake);
    f("loop", loop);
}

}  // namespace engine

#pragma once
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace engine {
class Object;
}

namespace tween {

// Runs the tweens of the current runtime in its Tweens stage. One exists per
// runtime: the first use after a runtime starts creates it and installs the
// stage hook; it goes away with the runtime.
class TweenManager {
public:
    static TweenManager& Get();

    void Add(TweenPtr tween);
    // One frame: scaled tweens get `scaledDt`, unscaled ones `unscaledDt`.
    void Update(float scaledDt, float unscaledDt);
    // Kills the running tweens tied to `target`; returns how many.
    int KillTarget(const engine::Object* target, bool complete = false);
    void KillAll(bool complete = false);
    // Tweens that are playing or waiting (killed ones are dropped each frame).
    size_t ActiveCount() const;

private:
    std::vector<TweenPtr> tweens_;
};

// Kills the tweens tied to `target` (nodes and components alike).
int DOKill(const engine::Object* target, bool complete = false);

}  // namespace tween

#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/engine/Runtime.h"

namespace tween {

TweenManager& TweenManager::Get() {
    // The hook owns the manager, so both die with the runtime's hooks; the
    // weak handle then reads empty and the next runtime gets a fresh one.
    static std::weak_ptr<TweenManager> current;
    if (auto alive = current.lock()) return *alive;
    auto manager = std::make_shared<TweenManager>();
    current = manager;
    auto& runtime = engine::Runtime::Current();
    runtime.AddStageHook(engine::Stage::Tweens, [manager, &runtime] {
        const auto& time = runtime.time();
        manager->Update(time.deltaTime, time.unscaledDeltaTime);
    });
    return *manager;
}

void TweenManager::Add(TweenPtr tween) { tweens_.push_back(std::move(tween)); }

void TweenManager::Update(float scaledDt, float unscaledDt) {
    // Tweens made by callbacks wait for the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenPtr tween = tweens_[i];  // a callback may grow the list
        if (tween->killed_ || tween->nested_) continue;
        if (tween->TargetLost()) {
            tween->killed_ = true;
            continue;
        }
        if (tween->complete_) continue;  // finished, kept alive by SetAutoKill(false)
        tween->Advance(tween->unscaled_ ? unscaledDt : scaledDt);
    }
    std::erase_if(tweens_, [](const TweenPtr& t) { return t->killed_ || t->nested_; });
}

int TweenManager::KillTarget(const engine::Object* target, bool complete) {
    int killed = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenPtr tween = tweens_[i];
        if (tween->killed_ || tween->nested_ || !tween->IsTargetOf(target)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenManager::KillAll(bool complete) {
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenPtr tween = tweens_[i];
        if (!tween->nested_) tween->Kill(complete);
    }
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                             [](const TweenPtr& t) { return !t->killed_ && !t->nested_; }));
}

int DOKill(const engine::Object* target, bool complete) { return TweenManager::Get().KillTarget(target, complete); }

}  // namespace tween

#pragma once
#include <functional>
#include <memory>

#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace tween {

inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline engine::Vec2 Interpolate(engine::Vec2 a, engine::Vec2 b, float t) { return a + (b - a) * t; }
inline engine::Vec3 Interpolate(engine::Vec3 a, engine::Vec3 b, float t) { return a + (b - a) * t; }
inline engine::Color Interpolate(engine::Color a, engine::Color b, float t) {
    return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t), Interpolate(a.a, b.a, t)};
}

// A tween of one value reached through a getter and a setter. The start value
// is read when the delay has passed, so chained tweens start where the one
// before them ended.
template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Startup() override { start_ = getter_(); }
    void Render(double, double to, bool) override {
        float linear = Duration() > 0 ? static_cast<float>(to / Duration()) : 1.f;
        setter_(Interpolate(start_, end_, Evaluate(ease(), linear)));
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
};

// A scheduled tween of any value; `target` (nullable) ties its lifetime.
template <class T>
TweenPtr To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T end, float duration,
            engine::Object* target = nullptr) {
    auto t = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
    t->SetTarget(target);
    TweenManager::Get().Add(t);
    return t;
}

}  // namespace tween

#pragma once
#include <functional>
#include <string>

#include "framework/utils/SingleTon.h"
#include "platform/engine/Object.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

// The touch feedback: a small burst and the click sound wherever the
// player touches. Started by the launcher's framework steps.
class ClickEffect : public SingleTon<ClickEffect> {
public:
    static constexpr const char* kEffectPath = "Effect/clickPtc";
    // The game's MusicManager.PlaySound; unset plays nothing.
    static inline std::function<void(const std::string& name)> playSound;

    // Nullable: null before Init, or when the template or "CanvasTips" is missing.
    engine::Ref<engine::Node> clickPtc;
    // Nullable: null when the effect has no child "click" with particles.
    engine::Ref<engine::ParticleSystem> clickparticle;

    ~ClickEffect();
    void Init();
    void PlayEffect();
    void SetActive(bool isShow);
    // Forgets the instance (this object goes) and stops listening.
    void OnRelease();

private:
    void InsClickPtc();
    bool listening_ = false;
};

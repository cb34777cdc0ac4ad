/*
 * Keeps one effect node under "CanvasTips" and moves it to the pointer at each mouse-down event,
 * restarting its particles and asking for the click sound. Init creates the node and subscribes to
 * the event; OnRelease or the destructor unsubscribes. The flag listening_ keeps adding and
 * removing the listener in pairs.
 */
#include "framework/ui/ClickEffect.h"

#include "framework/events/EventCenter.h"
#include "framework/events/FrameworkInitSteps.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ParticleSystem.h"

QUEN_FRAMEWORK_INIT_STEP(ClickEffect, "ClickEffect.Init", [] { ClickEffect::Instance().Init(); });

namespace {

// Depth first, the node itself before its children, so the first match in tree order wins when
// names repeat.
engine::Node* FindNamed(engine::Node* node, const std::string& name) {
    if (node->name() == name) return node;
    for (auto& child : node->children())
        if (engine::Node* hit = FindNamed(child.get(), name)) return hit;
    return nullptr;
}

engine::Node* FindInScene(const std::string& name) {
    for (auto& root : engine::Runtime::Current().roots())
        if (engine::Node* hit = FindNamed(root.get(), name)) return hit;
    return nullptr;
}

}  // namespace

ClickEffect::~ClickEffect() {
    // Needed when the object goes without OnRelease; after OnRelease the flag is false and the
    // listener is not removed twice.
    if (listening_) TZ::EventCenter::RemoveListener(TZ::FrameEventType::OnMouseClickDown, this, &ClickEffect::PlayEffect);
}

void ClickEffect::Init() {
    InsClickPtc();
    if (engine::Node* effect = clickPtc.get()) {
        if (engine::Node* click = effect->Find("click")) clickparticle = click->GetComponent<engine::ParticleSystem>();
        const float h = static_cast<float>(engine::Runtime::Current().screen().height);
        effect->SetPosition({h, h, 0});  // off screen until the first touch
    }
    // A repeated Init must not subscribe again, or one touch would play the effect twice.
    if (!listening_) {
        TZ::EventCenter::AddListener(TZ::FrameEventType::OnMouseClickDown, this, &ClickEffect::PlayEffect);
        listening_ = true;
    }
}

void ClickEffect::InsClickPtc() {
    engine::Node* tips = FindInScene("CanvasTips");
    if (!tips) return;
    clickPtc = engine::InstantiatePath(kEffectPath, tips);
}

void ClickEffect::PlayEffect() {
    engine::Node* effect = clickPtc.get();
    // Without the effect node the sound is skipped too, not only the particles.
    if (!effect) return;
    const engine::Vec2 touch = engine::Runtime::Current().input().mousePosition();
    effect->SetPosition({touch.x, touch.y, 0});
    if (auto* particles = clickparticle.get()) particles->Play();
    if (playSound) playSound("clickSound");
}

void ClickEffect::SetActive(bool isShow) {
    if (engine::Node* effect = clickPtc.get()) effect->SetActive(isShow);
}

void ClickEffect::OnRelease() {
    if (listening_) TZ::EventCenter::RemoveListener(TZ::FrameEventType::OnMouseClickDown, this, &ClickEffect::PlayEffect);
    // Cleared before the instance is dropped, because the destructor runs inside the next call and
    // reads it.
    listening_ = false;
    SetInstance(nullptr);  // destroys this object: nothing may follow
}

/*
 * Switches on the target's glow child, waits for the tap through ListenToButton, and switches the
 * glow off on completion or destruction.
 */
#include "game/meta/guide/GuideLightEffectClick.h"

#include "platform/engine/Node.h"

GuideLightEffectClick::~GuideLightEffectClick() {
    if (engine::Node* glow = effect.get()) glow->SetActive(false);
}

void GuideLightEffectClick::OnExcute() {
    engine::Node* found = GetTarget();
    if (!found) {
        TargetMissing();
        return;
    }
    // A target without this child is still listened to; `effect` then stays as it was.
    if (engine::Node* glow = found->Find("effect")) {
        glow->SetActive(true);
        effect = engine::Ref<engine::Node>(glow);
    }
    ListenToButton(found);
}

void GuideLightEffectClick::OnComplete() {
    if (isComplete) return;
    GuideBase::OnComplete();
    if (engine::Node* glow = effect.get()) glow->SetActive(false);
}

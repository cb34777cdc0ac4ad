#pragma once
#include "game/meta/guide/GuideBase.h"
#include "platform/engine/Math.h"

// Points a bobbing hand at the target. Forced: over a dark mask whose hole
// lets touches through only onto the target ("Prefabs/GuidePanel" on the
// tips layer). Light: the target's own child "hand".
class GuideClick : public GuideBase {
public:
    engine::Ref<engine::Node> transform;  // the guide panel, forced form only
    engine::Ref<engine::Node> target;
    engine::Ref<engine::Node> Hand;

    ~GuideClick() override;
    void OnExcute() override;
    void OnComplete() override;

private:
    void ForceGuide(engine::Node* target);
    void UnforceGuide(engine::Node* target);
    void MoveHand();
    engine::Vec2 handHome_;
};

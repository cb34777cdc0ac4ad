/*
 * Points a bobbing hand at the target and waits for a tap or for the time to run out. A forced
 * step creates an overlay with its own mask and hand, while an unforced one borrows the "hand"
 * child of the target. MoveHand then animates whichever hand was found, and the target's button is
 * listened to in both cases. OnComplete undoes this by the same split: the overlay is destroyed,
 * the borrowed hand is put back and hidden.
 */
#include "game/meta/guide/GuideClick.h"

#include <charconv>
#include <cmath>

#include "framework/panels/PanelController.h"
#include "game/meta/guide/GuideController.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"

namespace {

constexpr const char* kGuidePanel = "Prefabs/GuidePanel";

// The row's hand direction; 0 when it is no number.
int Direction(const std::string& param) {
    int value = 0;
    auto [end, error] = std::from_chars(param.data(), param.data() + param.size(), value);
    // The whole text must be a number: "1" gives 1, but "1a" stops early and gives 0.
    return error == std::errc() && end == param.data() + param.size() ? value : 0;
}

}  // namespace

GuideClick::~GuideClick() {
    // A step dropped while guiding takes its overlay with it.
    if (engine::Node* panel = transform.get()) engine::Runtime::Current().Destroy(panel);
}

void GuideClick::OnExcute() {
    engine::Node* found = GetTarget();
    if (!found) {
        TargetMissing();
        return;
    }
    target = engine::Ref<engine::Node>(found);
    if (Data.IsForce) ForceGuide(found);
    else UnforceGuide(found);
    if (Hand) MoveHand();
    ListenToButton(found);
}

void GuideClick::MoveHand() {
    engine::Node* hand = Hand.get();
    const int direction = Direction(Data.Param);
    const engine::Vec3 scale = hand->localScale();
    // Taking fabs first makes the mirroring independent of the hand's current sign, so repeated
    // steps do not flip it back and forth.
    hand->SetLocalScale({direction != 0 ? -std::fabs(scale.x) : std::fabs(scale.x), scale.y, scale.z});
    handHome_ = hand->anchoredPosition();
    // With home at (100, 200), direction 0 starts at (150, 150) and any other at (50, 150); the
    // tween then moves toward home.
    hand->SetAnchoredPosition(handHome_ + engine::Vec2{direction == 0 ? 50.f : -50.f, -50.f});
    // Each leg takes half a second, so a Time of 1.2 gives 3 legs, or 1.5 seconds.
    const int loops = Data.Time > 0 ? static_cast<int>(std::ceil(Data.Time * 2)) : -1;
    auto bob = tween::DOAnchorPos(hand, handHome_, 0.5f)->SetLoops(loops, tween::LoopType::Yoyo);
    // A forced hand's tween is filed under the overlay, which is why OnComplete kills tweens on
    // the panel as well as on the hand.
    if (engine::Node* panel = transform.get()) bob->SetTarget(panel);
    std::weak_ptr<GuideBase> self = weak_from_this();
    bob->OnComplete([self] {
        if (auto alive = self.lock()) alive->OnComplete();
    });
}

void GuideClick::ForceGuide(engine::Node* found) {
    auto& panels = TZ::PanelController::Instance();
    auto layer = panels.panelOrders.find(TZ::PanelOrder::CanvasTips);
    engine::Node* tips = layer == panels.panelOrders.end() ? nullptr : layer->second.get();
    engine::Node* view = tips ? engine::InstantiatePath(kGuidePanel, tips) : nullptr;
    // Without the tips layer or the prefab there is no hand or mask, but OnExcute still listens
    // for the tap.
    if (!view) return;
    transform = engine::Ref<engine::Node>(view);
    engine::Node* maskNode = view->Find("Mask");
    auto* controller = maskNode ? maskNode->GetComponent<GuideController>() : nullptr;
    Hand = engine::Ref<engine::Node>(view->Find("Hand"));
    const auto maskType = static_cast<GuideMaskType>(Data.Mask);
    if (maskNode && maskType == GuideMaskType::None) maskNode->SetActive(false);
    else if (controller && (maskType == GuideMaskType::Circle || maskType == GuideMaskType::Rect))
        controller->Guide(tips, found, maskType, TranslateType::Direct, 1);
    if (engine::Node* hand = Hand.get()) {
        // The hand's place is the target's centre in the panel's own units.
        auto c = found->GetWorldCorners();
        // Corners 0 and 2 are opposite, so their average is the centre. This must precede
        // MoveHand, which takes the current position as home.
        hand->SetAnchoredPosition(view->InverseTransformPoint((c[0] + c[2]) * 0.5f));
    }
}

void GuideClick::UnforceGuide(engine::Node* found) {
    Hand = engine::Ref<engine::Node>(found->Find("hand"));
    if (engine::Node* hand = Hand.get()) hand->SetActive(true);
}

void GuideClick::OnComplete() {
    // The tap and the end of the tween can both arrive here; the second one is ignored.
    if (isComplete) return;
    GuideBase::OnComplete();
    if (engine::Node* hand = Hand.get()) {
        tween::DOKill(hand);
        // Only a borrowed hand needs its place back, since a forced one goes with the overlay.
        if (!transform) hand->SetAnchoredPosition(handHome_);
        hand->SetActive(false);
    }
    if (engine::Node* panel = transform.get()) {
        tween::DOKill(panel);
        engine::Runtime::Current().Destroy(panel);
    }
    // Cleared so that the destructor does not destroy the overlay a second time.
    transform = nullptr;
}

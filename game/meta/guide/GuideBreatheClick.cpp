/*
 * Pulses the target's scale until it is tapped or the loops run out. Both endings lead to
 * OnComplete, which stops the tween and puts the scale back; the destructor does the same for a
 * step dropped midway.
 */
#include "game/meta/guide/GuideBreatheClick.h"

#include <cmath>

#include "framework/ui/GardenTools.h"
#include "platform/engine/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"

GuideBreatheClick::~GuideBreatheClick() { StopBreathing(); }

void GuideBreatheClick::OnExcute() {
    engine::Node* found = GetTarget();
    if (!found) {
        TargetMissing();
        return;
    }
    target = engine::Ref<engine::Node>(found);
    float scale = GardenTools::StringToFloat(0, Data.Param);
    // A scale of 0 or NaN falls back to 1.1, a slight swell.
    if (scale == 0 || std::isnan(scale)) scale = 1.1f;
    // One loop is a one-second leg, up or down, so a Time of 2.5 gives 3 legs; zero or less
    // repeats until tapped.
    const int loops = Data.Time > 0 ? static_cast<int>(std::ceil(Data.Time)) : -1;
    std::weak_ptr<GuideBase> self = weak_from_this();
    tween::DOScale(found, scale, 1)->SetLoops(loops, tween::LoopType::Yoyo)->OnComplete([self] {
        if (auto alive = self.lock()) alive->OnComplete();
    });
    ListenToButton(found);
}

void GuideBreatheClick::OnComplete() {
    if (isComplete) return;
    GuideBase::OnComplete();
    StopBreathing();
}

void GuideBreatheClick::StopBreathing() {
    engine::Node* node = target.get();
    if (!node) return;
    tween::DOKill(node);
    // An odd number of legs ends enlarged, so the scale is set back to 1 explicitly.
    node->SetLocalScale({1, 1, 1});
}

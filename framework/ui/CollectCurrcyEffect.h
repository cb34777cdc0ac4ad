#pragma once
#include <array>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

// One burst of coin or heart icons: they spring out around the start point
// and fly on curved paths to the counter, which pulses at each landing.
// Bound to an instance of "Prefabs/Common/currcyEffect" ("panel/icons" with
// at least ten icon images, "panel/light", "mb"); inactive while idle. The
// instance hides when the icon with the last index lands.
class CollectCurrcyEffect {
public:
    engine::Ref<engine::Node> transform;
    // Nullable: null before the first play, or once destroyed.
    engine::Ref<engine::Node> target;
    engine::Ref<engine::Node> iconsTransform;
    std::vector<engine::Ref<engine::Image>> currencyArr;
    engine::Ref<engine::Image> light;
    std::array<tween::Ease, 5> EaseArr{tween::Ease::InOutSine, tween::Ease::OutSine, tween::Ease::InSine,
                                       tween::Ease::InOutSine, tween::Ease::InOutCubic};
    int count = 0;

    // `type` 0 shows coins ("hp_icon_2" of "PublicUI"), else hearts ("hp_ic_1").
    CollectCurrcyEffect(engine::Node* transform, int type);
    // Its tweens call back into this object: it stays where it is and stops them when it goes.
    CollectCurrcyEffect(const CollectCurrcyEffect&) = delete;
    CollectCurrcyEffect& operator=(const CollectCurrcyEffect&) = delete;
    ~CollectCurrcyEffect();

    void PlayCurrencyAnim(engine::Vec3 startPos, engine::Node* target, int count);
    void StartIconAnim(int count);
    void Stop();

private:
    void Land(int index);
};

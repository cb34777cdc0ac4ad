#pragma once
#include <string>

#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Node;
class Text;
}  // namespace engine

namespace TZ {

// One toast view: a short text that rises 300 units in 1.5 s and fades out
// from 0.8 s; the view is free again when the rise ends. The toolbox keeps a
// pool of these and queues the texts.
class ToastTip {
public:
    // The running rise; null when the view is idle.
    tween::TweenPtr tweener;
    engine::Ref<engine::Node> transform;
    // Nullable: null when the view has no canvas group.
    engine::Ref<engine::CanvasGroup> cg;
    bool isShow = false;
    // Nullable: null when the view has no child "Text".
    engine::Ref<engine::Text> text;

    // Binds the view and makes it invisible (alpha 0, scale 0).
    explicit ToastTip(engine::Node* view);
    // The running tweens call back into this object: it stays where it is
    // (pool it by pointer) and stops them when it goes.
    ToastTip(const ToastTip&) = delete;
    ToastTip& operator=(const ToastTip&) = delete;
    ~ToastTip();

    // Shows `str`; a toast still running on this view starts over.
    void StartAnimation(const std::string& str);
    void Hide();
};

}  // namespace TZ

/*
 * Plays a toast on a view that is bound once and reused. StartAnimation resets whatever the
 * previous run left behind, then starts a rise and a delayed fade; the end of the rise calls Hide,
 * which frees the view. Scale 0 hides an idle view even when it has no canvas group.
 */
#include "framework/panels/ToastTip.h"

#include "platform/engine/Node.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace TZ {
namespace {

constexpr float kRiseY = 300;
constexpr float kRiseSeconds = 1.5f;
constexpr float kFadeDelay = 0.8f;
constexpr float kFadeSeconds = 0.6f;

void SetAlpha(engine::CanvasGroup* cg, float alpha) {
    if (cg) cg->alpha = alpha;
}

}  // namespace

ToastTip::ToastTip(engine::Node* view) : transform(view) {
    if (!view) return;
    cg = view->GetComponent<engine::CanvasGroup>();
    if (engine::Node* label = view->Find("Text")) text = label->GetComponent<engine::Text>();
    SetAlpha(cg.get(), 0);
    view->SetLocalScale({0, 0, 0});
}

ToastTip::~ToastTip() {
    if (auto* view = transform.get()) tween::DOKill(view);
    if (auto* group = cg.get()) tween::DOKill(group);
}

void ToastTip::StartAnimation(const std::string& str) {
    engine::Node* view = transform.get();
    if (!view) return;
    // The rise of an earlier toast would hide this one when it ends.
    tween::DOKill(view);
    // A leftover fade would go on lowering the alpha that is reset to 1 below.
    if (cg) tween::DOKill(cg.get());
    SetAlpha(cg.get(), 1);
    if (auto* label = text.get()) label->SetText(str);
    view->SetLocalScale({1, 1, 1});
    isShow = true;
    view->SetLocalPosition({0, 0, 0});
    // Restarts the current animator state from its beginning; an empty state name leaves nothing
    // to replay.
    if (auto* animator = view->GetComponent<engine::Animator>(); animator && !animator->currentState().empty())
        animator->Play(animator->currentState(), 0);
    tweener = tween::DOLocalMoveY(view, kRiseY, kRiseSeconds)->SetEase(tween::Ease::Linear)->OnComplete([this] { Hide(); });
    // The fade ends at 0.8 + 0.6 = 1.4 s, just before the rise ends at 1.5 s and hides the view.
    if (auto* group = cg.get()) tween::DOFade(group, 0, kFadeSeconds)->SetDelay(kFadeDelay);
}

void ToastTip::Hide() {
    if (auto* view = transform.get()) view->SetLocalScale({0, 0, 0});
    isShow = false;
    tweener = nullptr;
}

}  // namespace TZ

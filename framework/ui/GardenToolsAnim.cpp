// GardenTools: window, button, number and guide-hand tweens.
#include <cmath>

#include "framework/ui/GardenTools.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace {

// In strip-local units: a strip covers this distance in kStripSeconds, about 269 units per second.
constexpr float kScreenStrip = 5384;
constexpr float kStripSeconds = 20;

// Callbacks here are optional, and calling an empty std::function throws, so completions pass
// through this check.
void Run(const std::function<void()>& fn) {
    if (fn) fn();
}

// A missing child or animator is skipped silently, so windows without one of these parts can share
// the same close path.
void SetChildAniState(engine::Node* transform, const char* child) {
    if (engine::Node* n = transform->Find(child))
        if (auto* animator = n->GetComponent<engine::Animator>()) animator->SetInteger("AniState", 1);
}

}  // namespace

// A null window returns at once and callBack does not run. Otherwise the child clips are triggered
// at 0.15 s and callBack follows at 0.26 s, timed by its own tween, so it does not depend on the
// clips or on a child being found.
void GardenTools::NormalPanelCloseAnim(engine::Button* btn, engine::Node* transform, std::function<void()> callBack, bool isBg) {
    if (!transform) return;
    if (btn)
        if (auto* animator = btn->node()->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    // The two scale tweens time the window's close clips, which the animators play.
    engine::Ref<engine::Node> panel(transform);
    // The panel is held through a Ref because it may be destroyed before the tween completes; a
    // raw pointer would then dangle.
    tween::DOScaleX(transform, 1, 0.15f)->OnComplete([panel, isBg] {
        if (engine::Node* p = panel.get()) {
            SetChildAniState(p, "bg");
            if (isBg) SetChildAniState(p, "Image");
        }
    });
    tween::DOScaleY(transform, 1, 0.26f)->OnComplete([callBack] { Run(callBack); });
}

// Overshoots to 1.1 and settles at 1, 0.4 s in all. A null panel still yields an empty sequence,
// so the caller can chain onto the result without a null check.
tween::SequencePtr GardenTools::OpenPanelAnimation(engine::Node* panelTransform) {
    auto seq = tween::Sequence::Create();
    if (!panelTransform) return seq;
    seq->Append(tween::DOScale(panelTransform, 1.1f, 0.2f));
    seq->Append(tween::DOScale(panelTransform, 1.f, 0.2f));
    return seq;
}

// The button stays uninteractable for the 0.16 s of the tween, so a second tap cannot start the
// action twice. With a null button or node nothing starts and callBack does not run; if the button
// is destroyed during the tween, the completion skips it but still runs callBack.
void GardenTools::PlayNormalStartAni(engine::Button* btn, engine::Node* transform, std::function<void()> callBack) {
    if (!btn || !transform) return;
    engine::Ref<engine::Button> button(btn);
    if (auto* animator = btn->node()->GetComponent<engine::Animator>()) animator->SetBool("isPlay", true);
    btn->SetInteractable(false);
    tween::DOScale(transform, 1.f, 0.16f)->OnComplete([button, callBack] {
        if (engine::Button* b = button.get()) {
            b->SetInteractable(true);
            if (auto* animator = b->node()->GetComponent<engine::Animator>()) animator->SetBool("isPlay", false);
        }
        Run(callBack);
    });
}

void GardenTools::FullScreenCloseAnimation(engine::Text* text, engine::Button* btn, std::function<void()> action) {
    if (!text) return;
    // Alpha is cleared directly so that the first fade, from 0 to 0, is purely a 1.5 s delay. The
    // second fade takes another 1.5 s, so the click action is attached about 3 s after the call.
    text->color.a = 0;
    engine::Ref<engine::Button> button(btn);
    auto seq = tween::Sequence::Create();
    seq->Append(tween::DOFade(text, 0, 1.5f));  // the wait before the hint appears
    seq->Append(tween::DOFade(text, 1, 1.5f));
    seq->OnComplete([button, action] {
        if (engine::Button* b = button.get(); b && action) b->onClick.AddListener(action);
    });
}

void GardenTools::DoDrawerAnim(engine::Node* rectTransform, bool isHorizontal, float endValue, float time,
                               std::function<void()> callBack) {
    if (!rectTransform) return;
    // Ends any tween still running on the node, so a drawer reversed halfway moves on from where
    // it stands instead of two tweens pulling at the same position.
    tween::DOKill(rectTransform);
    auto move = isHorizontal ? tween::DOAnchorPosX(rectTransform, endValue, time) : tween::DOAnchorPosY(rectTransform, endValue, time);
    move->SetEase(tween::Ease::OutBounce)->OnComplete([callBack] { Run(callBack); });
}

void GardenTools::DoMBAnim(engine::Node* transform, std::function<void()> callBack) {
    auto* image = transform ? transform->GetComponent<engine::Image>() : nullptr;
    // Without an Image there is nothing to fade, and callBack is not run either.
    if (!image) return;
    image->color = {0, 0, 0, 0};
    tween::DOFade(image, 0.6f, 0.5f)->OnComplete([callBack] { Run(callBack); });
}

// Two strips scroll in relay, one width apart. The first goes from 0 to 5384, jumps to -5384 and
// returns to 0; the second goes to 0, then to 5384, then jumps. For them to stay a full width
// apart, the second has to start at -5384: after 20 s it reaches 0 just as the first jumps. Either
// panel may be null.
void GardenTools::SetScreenEffect(engine::Node* effectPanel1, engine::Node* effectPanel2) {
    auto move = [](engine::Node* n, float x) { return tween::DOAnchorPos(n, {x, 0}, kStripSeconds)->SetEase(tween::Ease::Linear); };
    auto jump = [](engine::Node* n) {
        engine::Ref<engine::Node> strip(n);
        return [strip] {
            if (engine::Node* s = strip.get()) s->SetLocalPosition({-kScreenStrip, 0, 0});
        };
    };
    if (effectPanel1) {
        auto seq = tween::Sequence::Create();
        seq->Append(move(effectPanel1, kScreenStrip));
        seq->AppendCallback(jump(effectPanel1));
        seq->Append(move(effectPanel1, 0));
        seq->SetLoops(-1);
    }
    if (effectPanel2) {
        auto seq = tween::Sequence::Create();
        seq->Append(move(effectPanel2, 0));
        seq->Append(move(effectPanel2, kScreenStrip));
        seq->AppendCallback(jump(effectPanel2));
        seq->SetLoops(-1);
    }
}

// The list holds gains, not totals. With oldNum 100 and list {20, 5} the text goes to "100" in 1
// s, then to "120" and "125" in `time` seconds each. An empty list leaves just the first step. For
// a null text the returned sequence is empty and callBack is not attached.
tween::SequencePtr GardenTools::PlayTextRoll(engine::Text* text, const std::vector<int>& list, float time, int oldNum,
                                             std::function<void()> callBack) {
    auto seq = tween::Sequence::Create();
    if (!text) return seq;
    seq->Append(tween::DOText(text, std::to_string(oldNum), 1.f, true)->SetEase(tween::Ease::Flash));
    int sum = oldNum;
    for (int gain : list) {
        sum += gain;
        seq->Append(tween::DOText(text, std::to_string(sum), time, true)->SetEase(tween::Ease::Flash));
    }
    seq->OnComplete([callBack] { Run(callBack); });
    return seq;
}

void GardenTools::TextValueChangeAnim(engine::Text* text, int beforeValue, int afterValue, float animTime, float waitTime) {
    if (!text) return;
    engine::Ref<engine::Text> ref(text);
    // May run after the wait, so the text is looked up again through the Ref. The captured `this`
    // stays valid because the toolbox lives for the whole run.
    auto start = [this, ref, beforeValue, afterValue, animTime] {
        engine::Text* t = ref.get();
        if (!t) return;
        // The map is keyed by address, and a new text can be allocated where a destroyed one
        // stood. Dropping dead entries first keeps the lookup below from matching a stale one.
        ForgetDeadTexts();
        if (auto it = animDic.find(t); it != animDic.end()) {
            // The earlier roll must stop before the new one starts, or both would write to the
            // same text in turn.
            if (it->second.tween) it->second.tween->Kill();
            animDic.erase(it);
            t->SetText(std::to_string(beforeValue));
        }
        auto roll = tween::DOVirtual::Float(static_cast<float>(beforeValue), static_cast<float>(afterValue), animTime, [ref](float v) {
            // Rounds down, so a roll from 3 to 5 shows 4 at 4.7 and reaches 5 only at the end. The
            // cast goes to long long because the largest int becomes 2147483648 as a float, which
            // no longer fits an int.
            if (engine::Text* shown = ref.get()) shown->SetText(std::to_string(static_cast<long long>(std::floor(v))));
        });
        roll->SetTarget(t);
        animDic[t] = {ref, roll};
    };
    if (waitTime <= 0) start();
    else RepeatInterval(1, waitTime, start);
}

void GardenTools::GuideHandAnim(engine::Node* panelTransform, float startPos) {
    // Stops the previous hand before the null check, so passing a null panel ends the running
    // movement without starting another.
    if (handSeq) handSeq->Kill();
    handSeq = nullptr;
    if (!panelTransform) return;
    panelTransform->SetActive(true);
    auto seq = tween::Sequence::Create();
    // With startPos 100 the hand visits 70, 100, 130 and 100, at 0.2 s a leg, so one loop takes
    // 0.8 s and ends on its middle position.
    for (float y : {startPos - 30, startPos, startPos + 30, startPos}) seq->Append(tween::DOLocalMoveY(panelTransform, y, 0.2f));
    seq->SetLoops(-1);
    handSeq = seq;
}

void GardenTools::StopGuideHandAnim(engine::Node* panelTransform) {
    // When no hand is moving, the panel is left as it is, not hidden.
    if (!handSeq || !handSeq->IsActive()) return;
    handSeq->Kill();
    handSeq = nullptr;
    if (panelTransform) panelTransform->SetActive(false);
}

/*
 * Plays a burst of currency icons as a chain of tweens: the light flashes, the icons scatter from
 * the start point, then each flies to the target and makes it pulse. PlayCurrencyAnim stores the
 * target and starts the chain, StartIconAnim sets how many icons take part, and Land ends the run.
 * The callbacks capture this object, so its tweens must be killed before it goes.
 */
#include "framework/ui/CollectCurrcyEffect.h"

#include <algorithm>
#include <string>

#include "framework/assets/LoaderManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tweens.h"

namespace {

// Null when the image is gone, so callers can test one pointer for both the image and its node.
engine::Node* NodeOf(const engine::Ref<engine::Image>& image) { return image ? image->node() : nullptr; }

}  // namespace

CollectCurrcyEffect::CollectCurrcyEffect(engine::Node* view, int type) : transform(view) {
    if (!view) return;
    view->SetActive(false);
    iconsTransform = view->Find("panel/icons");
    if (engine::Node* flash = view->Find("panel/light")) light = flash->GetComponent<engine::Image>();
    const char* spriteName = type == 0 ? "hp_icon_2" : "hp_ic_1";
    engine::SpritePtr sprite;
    if (TZ::ILoader* loader = TZ::LoaderManager::Instance().loader())
        sprite = loader->GetGroupAssetsFromAB<engine::Sprite>("PublicUI", spriteName);
    // A missing sprite is only a warning: the icons are still collected below and the run still
    // plays.
    if (!sprite) engine::LogWarning(std::string("currency effect: no sprite ") + spriteName);
    if (engine::Node* icons = iconsTransform.get())
        for (const auto& child : icons->children())
            if (auto* image = child->GetComponent<engine::Image>()) {
                image->SetSprite(sprite);
                currencyArr.emplace_back(image);
            }
}

CollectCurrcyEffect::~CollectCurrcyEffect() {
    // Only objects still alive have tweens left (none once the run is over).
    for (auto& icon : currencyArr)
        if (engine::Node* n = NodeOf(icon)) tween::DOKill(n);
    if (engine::Node* flash = NodeOf(light)) {
        tween::DOKill(flash);
        tween::DOKill(light.get());
    }
}

void CollectCurrcyEffect::PlayCurrencyAnim(engine::Vec3 startPos, engine::Node* toTarget, int iconCount) {
    engine::Node* root = transform.get();
    if (!root) return;
    target = toTarget;
    root->SetActive(true);
    root->SetPosition(startPos);
    // Hides the full set, not just the icons about to fly, so leftovers of a larger earlier run do
    // not show.
    for (auto& icon : currencyArr)
        if (engine::Node* n = NodeOf(icon)) n->SetLocalScale({0, 0, 0});
    engine::Image* flash = light.get();
    // The flash is optional; without it the icons start at once instead of after its 0.25 s fade.
    if (!flash) {
        StartIconAnim(iconCount);
        return;
    }
    flash->node()->SetLocalScale({0, 0, 0});
    flash->color = {1, 1, 1, 0};
    tween::DOScale(flash->node(), 1.f, 0.25f);
    tween::DOFade(flash, 1.f, 0.25f)->OnComplete([this, iconCount] {
        // The light stays full for 0.125 s and then shrinks for 0.125 s, so it is gone about 0.5 s
        // after the start, while the icons are already moving.
        if (engine::Node* n = NodeOf(light)) tween::DOScale(n, 0.f, 0.125f)->SetDelay(0.125f);
        StartIconAnim(iconCount);
    });
}

void CollectCurrcyEffect::StartIconAnim(int iconCount) {
    // Capped by the icons there are: a request for 10 with 8 images gives 8. Land and Stop read
    // this member, so it must hold the number really used.
    count = std::min<int>(iconCount, static_cast<int>(currencyArr.size()));
    if (count <= 0) return;
    engine::Random& random = engine::Runtime::Current().random();
    for (int i = 0; i < count; ++i) {
        engine::Node* icon = NodeOf(currencyArr[i]);
        if (!icon) continue;
        // Ends tweens left from an earlier run, which would otherwise fight the new ones over the
        // same icon.
        tween::DOKill(icon);
        icon->SetLocalScale({0, 0, 0});
        icon->SetLocalPosition({0, 0, 0});
        tween::DOScale(icon, 1.f, random.Range(0.1f, 0.2f))->SetEase(tween::Ease::Linear);
        const float dx = static_cast<float>(random.Range(-108, 108));
        const float dy = static_cast<float>(random.Range(-108, 108));
        // The scatter uses local coordinates around the icons' parent. The flight that follows
        // uses world coordinates, because the target belongs to another part of the tree.
        tween::DOLocalMove(icon, {dx, dy, 0}, random.Range(0.1f, 0.2f))->SetEase(tween::Ease::Linear)->OnComplete([this, i] {
            engine::Node* n = NodeOf(currencyArr[i]);
            engine::Node* to = target.get();
            if (!n || !to) return;
            engine::Random& rnd = engine::Runtime::Current().random();
            // Read once when this icon takes off; a target that moves later is not followed.
            const engine::Vec3 end = to->position();
            // X and Y get their own easing and delay, which bends the path. EaseArr has entries 0
            // to 4, so the integer Range has to leave out its upper bound.
            tween::DOMoveX(n, end.x, 1.f)->SetEase(EaseArr[rnd.Range(0, 5)])->SetDelay(rnd.Range(0.f, 0.25f));
            // The landing hangs on the Y tween alone, so Land runs once per icon, 1 to 1.25 s
            // after take-off.
            tween::DOMoveY(n, end.y, 1.f)->SetEase(EaseArr[rnd.Range(0, 5)])->SetDelay(rnd.Range(0.f, 0.25f))->OnComplete([this, i] {
                Land(i);
            });
        });
    }
}

void CollectCurrcyEffect::Land(int index) {
    if (engine::Node* n = NodeOf(currencyArr[index])) tween::DOScale(n, 0.f, 0.05f);
    if (engine::Node* to = target.get()) {
        // Landings can come closer together than the 0.125 s pulse. Killing the old pulse and
        // resetting the scale makes each one start from 1 instead of growing on the last.
        tween::DOKill(to);
        to->SetLocalScale({1, 1, 1});
        // Holds the target and not this object, since the target can be destroyed while the pulse
        // still runs.
        engine::Ref<engine::Node> pulse(to);
        tween::DOScale(to, 1.25f, 0.125f)->OnComplete([pulse] {
            if (engine::Node* t = pulse.get()) t->SetLocalScale({1, 1, 1});
        });
    }
    engine::LogInfo("StartIconAnim index:" + std::to_string(index));
    engine::LogInfo("StartIconAnim count:" + std::to_string(count));
    // Decided by index, not by arrival: with a count of 5, icon 4 hides the whole view even if
    // icon 2 is still on its way.
    if (index == count - 1)
        if (engine::Node* root = transform.get()) root->SetActive(false);
}

void CollectCurrcyEffect::Stop() {
    if (engine::Node* to = target.get()) tween::DOKill(to);
    // Icons from count upwards took no part in the last run and have nothing to stop.
    for (int i = 0; i < count && i < static_cast<int>(currencyArr.size()); ++i) tween::DOKill(NodeOf(currencyArr[i]));
    if (engine::Node* root = transform.get()) root->SetActive(false);
}

/*
 * Prepares the loading screen in two steps: OnInit fixes the template, layer and cache type before
 * a view exists, and Inited binds the children, picks a picture and a tip and starts the tweens.
 * The view must be instantiated between the two, because Inited searches panelTransform. A missing
 * child, loader or sprite skips only its own step.
 */
#include "framework/panels/LoadingPanel.h"

#include <string>

#include "framework/assets/LoaderManager.h"
#include "framework/panels/AssetsPath.h"
#include "framework/panels/PanelFactory.h"
#include "framework/utils/Tools.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace TZ {

QUEN_REGISTER_PANEL(LoadingPanel, "TZ.LoadingPanel");

namespace {

constexpr int kPictureCount = 6;
// language ids: 10086-10090
constexpr int kFirstTipId = 10086;
constexpr int kLastTipId = 10090;
const engine::Color kTipColor = engine::Color::FromBytes(120, 94, 94);

// A null view, a missing child and a child without the component all give null, so callers need a
// single check.
template <class T>
T* ChildComponent(engine::Node* view, const char* path) {
    engine::Node* child = view ? view->Find(path) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

void LoadingPanel::OnInit() {
    PanelPath = AssetsPath::LoadingPanel;
    panelOrder = PanelOrder::CanvasTips;
    cacheType = CacheType::RealTime;
    // With false the controller opens this panel directly, not behind another loading panel, and
    // closes it without the extra 1 s wait.
    isLoading = false;
}

void LoadingPanel::Inited() {
    // The base step derives isWindow from the panelOrder set in OnInit.
    PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    text = ChildComponent<engine::Text>(view, "Text");
    image = ChildComponent<engine::Image>(view, "bg");
    spr = ChildComponent<engine::Image>(view, "spr");

    auto& random = engine::Runtime::Current().random();
    // The upper bound is passed as one past the last number, so the names run from loading_rw_1 to
    // loading_rw_6.
    const std::string picture = "loading_rw_" + std::to_string(random.Range(1, kPictureCount + 1));
    if (ILoader* loader = LoaderManager::Instance().loader(); loader && spr)
        if (auto sprite = loader->GetGroupAssetsFromAB<engine::Sprite>("LoadingUI", picture)) spr->SetSprite(sprite);
    const int tip = random.Range(kFirstTipId, kLastTipId + 1);
    if (text) text->SetText(Tools::GetLanguage(tip));
    PlayTweens();
}

// Times from now: the background is in by 1 s and gone by 3 s; the picture
// and the tip fade in from 0.3 s and out from 2 s.
void LoadingPanel::PlayTweens() {
    if (auto* bg = image.get()) {
        tween::Sequence::Create()
            ->Append(tween::DOLocalMoveX(bg->node(), 0, 1))
            ->AppendInterval(1)
            ->Append(tween::DOLocalMoveX(bg->node(), -2700, 1));
    }
    if (auto* picture = spr.get()) {
        // Insert takes absolute times, so scale and color run side by side. The last pair ends at
        // 2 + 0.5 = 2.5 s, before the background has finished sliding out at 3 s.
        tween::Sequence::Create()
            ->Insert(0.3f, tween::DOScale(picture->node(), engine::Vec3(1, 1, 0), 0.5f))
            ->Insert(0.3f, tween::DOColor(picture, engine::Color::White(), 0.5f))
            ->Insert(2, tween::DOScale(picture->node(), engine::Vec3(0.8f, 0.8f, 0), 0.5f))
            ->Insert(2, tween::DOFade(picture, 0, 0.5f));
    }
    if (auto* tipText = text.get()) {
        tween::Sequence::Create()->Insert(0.3f, tween::DOColor(tipText, kTipColor, 0.5f))->Insert(2, tween::DOFade(tipText, 0, 0.5f));
    }
}

}  // namespace TZ

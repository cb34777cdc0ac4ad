/*
 * Carries a panel through its life: Init instantiates the view, OpenAnimation shows it, and
 * CloseAnimation hides it and hands it to DestroyThisPanelObj, which destroys or keeps it by cache
 * type. The controller's panels map is the shared state: a closing panel is looked up there by
 * name, and destroying it removes the entry. Events go out along the way, OpenUI from OnShow, and
 * PanelClose followed by CloseUI at the end of a close.
 */
#include "framework/panels/PanelBase.h"

#include "framework/assets/LoaderManager.h"
#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/utils/Helper.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Tweens.h"

namespace TZ {
namespace {

constexpr float kCacheSeconds = 5.f;
constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.1f;

// The view's node is named after the panel, without the namespace:
// "TZ.LoadingPanel" -> "LoadingPanel".
std::string ViewName(const std::string& panelName) {
    auto dot = panelName.rfind('.');
    return dot == std::string::npos ? panelName : panelName.substr(dot + 1);
}

}  // namespace

// Needs PanelPath, so OnInit has to run first. On failure panelTransform stays unset and the
// caller removes the component.
bool PanelBase::Init() {
    engine::Node* view = engine::InstantiatePath(PanelPath, node());
    if (!view) {
        engine::LogError("panel " + PanelName() + ": no template at \"" + PanelPath + "\"");
        return false;
    }
    view->SetName(ViewName(PanelName()));
    panelTransform = view;
    canvasGroup = view->GetComponent<engine::CanvasGroup>();
    return true;
}

void PanelBase::Inited() { isWindow = panelOrder == PanelOrder::CanvasWindows; }

void PanelBase::OnShow(const PanelParams&) { EventCenter::Broadcast(::EventType::OpenUI, PanelName()); }

void PanelBase::OpenAnimation() {
    OnShowing();
    // A kept panel that is shown again also moves to the end of its layer's children.
    if (auto* view = panelTransform.get()) view->SetAsLastSibling();
    Helper::SetActive(canvasGroup.get(), true);
    OnShowed();
}

void PanelBase::CloseAnimation() {
    // The name outlives a Destroy of this component within the step.
    const std::string name = PanelName();
    OnClosing();
    Helper::SetActive(canvasGroup.get(), false);
    OnClosed();
    // PanelClose is broadcast inside this call, so its listeners hear of the closing before those
    // of CloseUI.
    DestroyThisPanelObj();
    EventCenter::Broadcast(::EventType::CloseUI, name);
}

void PanelBase::Close() { PanelController::Instance().Close(PanelName()); }

void PanelBase::DestroyThisPanelObj() {
    const std::string name = PanelName();
    PanelBase* registered = PanelController::Instance().Find(name);
    // A panel that is not in the map ends here, without a PanelClose event.
    if (!registered) return;
    switch (registered->cacheType) {
        case CacheType::RealTime:
            Destroy(registered, name);
            break;
        case CacheType::Cache:
            registered->isCaching = true;
            // Each closing gets its own number. If a panel closes (1), reopens and closes again
            // (2) within 5 s, the first timer wakes with 1, sees 2 and does nothing; the second
            // one decides.
            registered->StartRoutine(registered->CacheTimeout(++registered->cacheClosings_));
            break;
        case CacheType::Always:
            registered->isCaching = true;
            break;
    }
    EventCenter::Broadcast(PanelEventType::PanelClose, name);
}

engine::Routine PanelBase::CacheTimeout(uint64_t closing) {
    co_await engine::Seconds(kCacheSeconds);
    // A later closing scheduled its own check; this one is stale.
    if (closing == cacheClosings_) WaitCaching();
}

void PanelBase::WaitCaching() {
    // Reopening clears isCaching, so the timer of the last closing leaves a shown panel alone.
    if (!isCaching) return;
    if (PanelBase* registered = PanelController::Instance().Find(PanelName())) Destroy(registered, PanelName());
}

void PanelBase::Destroy(PanelBase* panel, const std::string& name) {
    // The entry goes first, so a lookup by name no longer finds a panel that is being destroyed.
    PanelController::Instance().panels.erase(name);
    auto& runtime = engine::Runtime::Current();
    // The view sits under its layer while the component sits on "CanvasRoot", so destroying one
    // does not remove the other.
    if (auto* view = panel->panelTransform.get()) runtime.Destroy(view);
    runtime.Destroy(panel);
    if (ILoader* loader = LoaderManager::Instance().loader()) loader->UnloadUnUsedAtlas(false);
}

void PanelBase::OnClickEventForButton(engine::Button* button, std::function<void()> tweenCallback) {
    if (!button) return;
    // The listener and its tweens may run after the button is gone; the weak handle then makes a
    // press do nothing.
    engine::Ref<engine::Node> target(button->node());
    // The scale is read once, when the listener is added. A second press during the animation
    // therefore still returns to the full size: 0.5 shrinks to 0.45 and goes back to 0.5.
    const float scale = button->node()->localScale().x;
    button->onClick.AddListener([target, scale, tweenCallback] {
        engine::Node* node = target.get();
        if (!node) return;
        tween::Sequence::Create()
            ->Append(tween::DOScale(node, kPressedScale * scale, kPressSeconds))
            ->Append(tween::DOScale(node, scale, kPressSeconds))
            ->AppendCallback([tweenCallback] {
                if (tweenCallback) tweenCallback();
            });
    });
}

}  // namespace TZ

/*
 * Drives one tutorial step from waiting to done. OnInit stores the row, sets up the trigger and
 * then listens for panel events; the trigger and those events both end in TryExcute, which starts
 * the guidance once the trigger has fired and the panel is open. The flags isTrigger, isExcute and
 * isComplete record how far the step has come. OnComplete drops the listeners, and the destructor
 * does so again for a step that is dropped early.
 */
#include "game/meta/guide/GuideBase.h"

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/ui/GardenTools.h"
#include "game/meta/guide/GuideID.h"
#include "game/meta/guide/GuideTrigger.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"

GuideBase::~GuideBase() {
    RemoveListener();
    UnlistenButton();
    if (Trigger) Trigger->Destroy();
}

// Wraps a call so that it does nothing once the step is gone. weak_from_this needs an owning
// shared_ptr, so a step must be held by one before OnInit runs.
std::function<void()> GuideBase::Weakly(std::function<void(GuideBase&)> fn) {
    std::weak_ptr<GuideBase> self = weak_from_this();
    return [self, fn = std::move(fn)] {
        if (auto alive = self.lock()) fn(*alive);
    };
}

void GuideBase::OnInit(const GuideInfo& data) {
    isComplete = false;
    Data = data;
    CreateTrigger();
    AddListener();
}

void GuideBase::CreateTrigger() {
    if (Data.Condition.empty()) {
        isTrigger = true;
        TryExcute();
        return;
    }
    const auto hash = Data.Condition.find('#');
    // "UIClose#ShopPanel" splits into the kind "UIClose" and the panel "ShopPanel"; without a '#'
    // the whole text is the kind.
    const std::string kind = Data.Condition.substr(0, hash);
    if (kind != "UIClose") return;  // an unknown trigger never fires
    isTrigger = false;
    const std::string panel = hash == std::string::npos ? "" : Data.Condition.substr(hash + 1);
    Trigger = GuideTriggerUIClose::Create(panel, Weakly([](GuideBase& step) { step.GuideTrigger(); }));
}

void GuideBase::AddListener() {
    if (listening_) return;
    listening_ = true;
    auto excute = Weakly([](GuideBase& step) { step.TryExcute(); });
    // The home screen is ready for guidance only once its entry animation ends.
    if (Data.Panel == "Main") {
        mainListener_.id = {this, typeid(GuideBase), {0}};
        mainListener_.invoke = [excute] { excute(); };
        TZ::EventCenter::AddListener(::EventType::InitMainData, mainListener_);
    } else {
        openListener_.id = {this, typeid(GuideBase), {1}};
        // The opened panel's name is ignored, because TryExcute looks up the step's own panel
        // anyway.
        openListener_.invoke = [excute](const std::string&) { excute(); };
        TZ::EventCenter::AddListener(::EventType::OpenUI, openListener_);
    }
}

void GuideBase::RemoveListener() {
    if (!listening_) return;
    listening_ = false;
    // Picks the event by the same test as AddListener, so Data.Panel must not change while the
    // step is listening.
    if (Data.Panel == "Main") TZ::EventCenter::RemoveListener(::EventType::InitMainData, mainListener_);
    else TZ::EventCenter::RemoveListener(::EventType::OpenUI, openListener_);
}

void GuideBase::OnComplete() {
    isComplete = true;
    RemoveListener();
    UnlistenButton();
}

void GuideBase::TryExcute() {
    // Safe to call on every event: isExcute is set before OnExcute, so a nested or later call
    // cannot start the guidance twice.
    if (!isTrigger || isExcute || !GetUIPanel()) return;
    isExcute = true;
    OnExcute();
}

void GuideBase::GuideTrigger() {
    // The flag stays set when the panel is not open yet, so a later panel event can still start
    // the step.
    isTrigger = true;
    auto keep = Trigger;  // the trigger is still running this call
    Trigger.reset();
    TryExcute();
}

TZ::PanelBase* GuideBase::GetUIPanel() const {
    if (Data.Panel.empty()) return nullptr;
    const auto& panels = TZ::PanelController::Instance().panels;
    auto it = panels.find(Data.Panel);
    return it == panels.end() ? nullptr : it->second.get();
}

engine::Node* GuideBase::GetTarget() const {
    TZ::PanelBase* panel = GetUIPanel();
    engine::Node* view = panel ? panel->panelTransform.get() : nullptr;
    if (!view) return nullptr;
    for (GuideID* marker : view->GetComponentsInChildren<GuideID>())
        if (marker->ID == Data.ID && marker->isActiveAndEnabled()) return marker->node();
    return nullptr;
}

void GuideBase::TargetMissing() {
    GardenTools::Instance().ShowToastTip(TZ::ToastType::LangID, Data.ExceptionLan);
    // Ends the step without the virtual OnComplete, so cleanup in subclasses does not run; they
    // call this before setting anything up.
    isComplete = true;
    RemoveListener();
}

void GuideBase::ListenToButton(engine::Node* target) {
    auto* button = target ? target->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // Drops an earlier listener first, so the step holds at most one and buttonListener_ matches
    // button_.
    UnlistenButton();
    button_ = engine::Ref<engine::Button>(button);
    auto complete = Weakly([](GuideBase& step) { step.OnComplete(); });
    buttonListener_ = button->onClick.AddListener([complete] { complete(); });
}

void GuideBase::UnlistenButton() {
    if (engine::Button* button = button_.get()) button->onClick.RemoveListener(buttonListener_);
    button_ = nullptr;
    buttonListener_ = 0;
}

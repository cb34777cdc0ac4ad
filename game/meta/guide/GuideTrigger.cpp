/*
 * Listens for the CloseUI event and runs the callback when the awaited panel's name arrives, then
 * unregisters itself. Create builds and registers the trigger, OnCloseUI fires it, and
 * `registered_` turns a repeated register or unregister into a no-op.
 */
#include "game/meta/guide/GuideTrigger.h"

#include "framework/events/EventCenter.h"

std::shared_ptr<GuideTriggerUIClose> GuideTriggerUIClose::Create(std::string uiName, std::function<void()> trigger) {
    auto made = std::make_shared<GuideTriggerUIClose>();
    made->UIName = std::move(uiName);
    // The shared pointer has to exist by now, or weak_from_this would give an empty pointer and
    // the listener would never fire.
    made->RegisterEvent();
    made->Trigger = std::move(trigger);
    made->Check();
    return made;
}

GuideTriggerUIClose::~GuideTriggerUIClose() { UnregisterEvent(); }

void GuideTriggerUIClose::RegisterEvent() {
    if (registered_) return;
    // A broadcast already under way may still reach a dropped trigger, so
    // the listener holds it weakly.
    std::weak_ptr<GuideTriggerBase> self = weak_from_this();
    listener_.id = {this, typeid(GuideTriggerUIClose), {}};
    listener_.invoke = [self](const std::string& name) {
        if (auto alive = self.lock()) static_cast<GuideTriggerUIClose&>(*alive).OnCloseUI(name);
    };
    TZ::EventCenter::AddListener(::EventType::CloseUI, listener_);
    registered_ = true;
}

void GuideTriggerUIClose::UnregisterEvent() {
    if (!registered_) return;
    registered_ = false;
    TZ::EventCenter::RemoveListener(::EventType::CloseUI, listener_);
}

void GuideTriggerUIClose::OnCloseUI(const std::string& name) {
    // The flag turns away a broadcast that arrives after unregistering.
    if (name != UIName || !registered_) return;
    auto keep = shared_from_this();  // the callback lets the step forget us
    if (Trigger) Trigger();
    Destroy();
}

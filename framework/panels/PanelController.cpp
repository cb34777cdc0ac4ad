/*
 * Creates, shows and closes panels by name, with the panels map for shown or kept ones and
 * opening_ for those still behind the loading panel. An open reuses a registered instance, ignores
 * one already on its way, or adds a component to the root and runs OnInit, Init, Inited, OnShow
 * and OpenAnimation in that order. Init of the controller must run first, since it supplies the
 * root, the layers and the host for timed routines. PanelClose events come back to openNextPanel,
 * which advances the stack of waiting panels.
 */
#include "framework/panels/PanelController.h"

#include <any>

#include "framework/events/EventCenter.h"
#include "framework/events/FrameworkInitSteps.h"
#include "framework/panels/LoadingPanel.h"
#include "framework/panels/OpenDressType.h"
#include "framework/panels/PanelSequenceHost.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"

namespace TZ {
namespace {

constexpr const char* kDressPanel = "DressPanel";
constexpr const char* kStartPanel = "StartPanel";

// Needs a non-empty list, which the caller checks. A first parameter of another type makes the
// pointer form of any_cast return null, so it counts as not PK.
bool IsPkOpen(const PanelParams& para) {
    const auto* type = std::any_cast<OpenDressType>(&para.front());
    return type && *type == OpenDressType::PK;
}

}  // namespace

QUEN_FRAMEWORK_INIT_STEP(PanelController, "TZ.PanelController.Init", [] { PanelController::Instance().Init(); });

PanelController::~PanelController() {
    // Without a runtime the run is over: its listeners and scene are gone.
    if (!engine::Runtime::Exists()) return;
    if (listening_) EventCenter::RemoveListener(PanelEventType::PanelClose, this, &PanelController::openNextPanel);
    if (auto* host = host_.get()) engine::Runtime::Current().Destroy(host);
}

void PanelController::Init() {
    engine::Node* canvasRoot = engine::Runtime::Current().Find("CanvasRoot");
    root = canvasRoot;
    if (!canvasRoot) {
        engine::LogError("PanelController: no scene object \"CanvasRoot\"");
        return;
    }
    static constexpr std::pair<PanelOrder, const char*> kLayers[] = {
        {PanelOrder::Canvas, "Canvas"},           {PanelOrder::CanvasEffect, "CanvasEffect"},
        {PanelOrder::CanvasTips, "CanvasTips"},   {PanelOrder::CanvasWindows, "CanvasWindows"},
        {PanelOrder::CanvasAD, "CanvasAD"},
    };
    for (const auto& [order, child] : kLayers) panelOrders[order] = canvasRoot->Find(child);
    // The checks on host_ and listening_ let Init run again without a second host or a doubled
    // listener; the root and layers are looked up afresh.
    if (!host_) host_ = canvasRoot->AddComponent<PanelSequenceHost>();
    if (!listening_) {
        EventCenter::AddListener(PanelEventType::PanelClose, this, &PanelController::openNextPanel);
        listening_ = true;
    }
}

PanelBase* PanelController::Find(const std::string& name) const {
    auto it = panels.find(name);
    return it == panels.end() ? nullptr : it->second.get();
}

void PanelController::Open(const std::string& type, const PanelParams& para) { OpenPanel(type, para, true); }

void PanelController::OpenPanel(const std::string& name, const PanelParams& para, bool dressRule) {
    if (name.empty()) {
        engine::LogError("PanelController.Open: the panel type is not registered");
        return;
    }
    if (PanelBase* shown = Find(name)) {
        // Kept or shown: show the same instance again.
        shown->OnShow(para);
        shown->OpenAnimation();
        // Stops a pending cache check from destroying the panel now that it is in use.
        shown->isCaching = false;
        return;
    }
    if (IsOpening(name)) {
        // Already on its way behind the loading panel, which covers the screen.
        engine::LogInfo("PanelController.Open: " + name + " is already opening");
        return;
    }
    // Removes the leftover entry of a sequence that ended before it could erase its own.
    opening_.erase(name);
    engine::Node* rootNode = root.get();
    if (!rootNode) {
        engine::LogError("PanelController.Open " + name + ": no panel root (Init has not run)");
        return;
    }
    engine::Component* component = rootNode->AddComponentByName(name);
    auto* panel = dynamic_cast<PanelBase*>(component);
    if (!panel) {
        // The name may belong to a registered component that is no panel; it must not stay on the
        // root.
        if (component) engine::Runtime::Current().Destroy(component);
        engine::LogError("PanelController.Open: " + name + " is not a panel type");
        return;
    }
    // Sets the path, layer and isLoading flag that the decisions below read, so it comes before
    // them.
    panel->OnInit();
    if (OpensBehindLoading(*panel, name, para, dressRule)) {
        auto sequence = std::make_shared<bool>(true);
        // The map gets only a weak pointer, and the routine takes over the sole owning one through
        // the move below. The entry thus expires with the routine's frame. It is stored before the
        // start, so the routine finds it even if it runs at once.
        opening_[name] = {sequence, false};
        host_->StartRoutine(OpenBehindLoading(panel, name, para, std::move(sequence)));
        return;
    }
    // Place has already removed the panel and its view when it fails.
    if (!Place(*panel)) return;
    panel->Inited();
    Show(*panel, name, para);
}

bool PanelController::OpensBehindLoading(const PanelBase& panel, const std::string& name, const PanelParams& para,
                                         bool dressRule) const {
    if (!panel.isLoading) return false;
    // A "DressPanel" that uses loading opens directly when Open gets PK as first parameter. With
    // Dress, with no parameters or through Open1 it goes behind the loading panel.
    if (dressRule && name == kDressPanel && !para.empty()) return !IsPkOpen(para);
    return true;
}

bool PanelController::Place(PanelBase& panel) {
    // The count check keeps operator[] from adding an empty entry for an unknown layer.
    engine::Node* layer = panelOrders.count(panel.panelOrder) ? panelOrders[panel.panelOrder].get() : nullptr;
    bool ok = panel.Init();
    if (ok && !layer) engine::LogError("PanelController: no layer for " + panel.PanelName());
    if (ok && layer) {
        panel.panelTransform->SetParent(layer, false);
        return true;
    }
    // Nothing of a half-created panel stays behind.
    if (auto* view = panel.panelTransform.get()) engine::Runtime::Current().Destroy(view);
    engine::Runtime::Current().Destroy(&panel);
    return false;
}

void PanelController::Show(PanelBase& panel, const std::string& name, const PanelParams& para) {
    // Registered before the callbacks, so Find already returns the panel while OnShow and
    // OpenAnimation run.
    panels[name] = &panel;
    panel.OnShow(para);
    panel.OpenAnimation();
}

bool PanelController::IsOpening(const std::string& name) const {
    auto it = opening_.find(name);
    return it != opening_.end() && !it->second.sequence.expired();
}

// `sequence` lives in this routine's frame: however the routine ends (done,
// stopped with the scene, or broken by a throwing step) the panel's entry in
// opening_ reads as over.
engine::Routine PanelController::OpenBehindLoading(engine::Ref<PanelBase> panel, std::string name, PanelParams para,
                                                   std::shared_ptr<bool> sequence) {
    (void)sequence;
    const std::string loading = PanelName<LoadingPanel>();
    Open(loading);
    // The loading background needs 1 s to slide in, so the view is placed only once the screen is
    // covered.
    co_await engine::Seconds(1.f);
    // A panel that fails (or is gone) must not leave the loading panel up.
    if (!panel || !Place(*panel)) {
        Close(loading);
        co_return;
    }
    co_await engine::Seconds(1.f);
    // The handle is tested again after each wait, because the panel can be destroyed while the
    // routine sleeps.
    if (panel) panel->Inited();
    co_await engine::Seconds(0.2f);
    if (panel) Show(*panel, name, para);
    // The waits add up to 1 + 1 + 0.2 + 0.8 = 3 s, the length of the loading panel's longest
    // tween; the new panel is shown at 2.2 s.
    co_await engine::Seconds(0.8f);
    Close(loading);
    bool closeRequested = false;
    if (auto it = opening_.find(name); it != opening_.end()) {
        // Copied out first, since erasing invalidates the iterator. With the entry gone, the Close
        // below cannot record another request if the panel no longer exists.
        closeRequested = it->second.closeRequested;
        opening_.erase(it);
    }
    // A close asked for at 1.5 s is carried out here at 3 s, and a panel with isLoading set then
    // waits 1 s more, so it goes at about 4 s.
    if (closeRequested) Close(name);
}

// Takes the name by value because the caller's string may be gone after the wait, and looks the
// panel up again because the panel may be too.
engine::Routine PanelController::CloseAfterWait(std::string name) {
    co_await engine::Seconds(1.f);
    if (PanelBase* panel = Find(name)) panel->CloseAnimation();
}

void PanelController::Close(const std::string& name) {
    PanelBase* panel = Find(name);
    if (!panel) {
        // A close during the loading sequence waits for its end.
        if (IsOpening(name)) opening_[name].closeRequested = true;
        // A name that is neither registered nor opening is ignored.
        return;
    }
    if (panel->isLoading || name == kStartPanel) host_->StartRoutine(CloseAfterWait(name));
    else panel->CloseAnimation();
}

// The last one added opens first: after adding A and then B, B opens, and A follows when B closes.
void PanelController::AddPanelStack(const std::string& type, const PanelParams& para) { panelItems.push({type, para}); }

void PanelController::OrderOpenPanels() {
    if (panelItems.empty()) return;
    // Moved out before the pop, which destroys the top element, and before the open, which may
    // change the stack.
    PanelItem item = std::move(panelItems.top());
    panelItems.pop();
    OpenPanelItem(item);
}

void PanelController::openNextPanel(const std::string& name) {
    if (checkNextPanel(name)) OrderOpenPanels();
}

// Only the closing of the panel last opened from the stack brings up the next; other panels can
// close without advancing it.
bool PanelController::checkNextPanel(const std::string& name) const { return name == defaultName && !panelItems.empty(); }

void PanelController::OpenPanelItem(const PanelItem& item) {
    // Set before the open, so a PanelClose sent while the panel is opening already matches.
    defaultName = item.panel;
    Open(item.panel, item.para);
}

}  // namespace TZ

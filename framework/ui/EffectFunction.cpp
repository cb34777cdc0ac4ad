/*
 * Turns named animation events into panel changes and broadcasts. The constructor binds the names
 * to the handlers, and each handler first hides the mask. The shared isOpenDressCut flag picks the
 * photo panel both when opening and when closing, so it has to keep its value in between.
 */
#include "framework/ui/EffectFunction.h"

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"

QUEN_REGISTER_COMPONENT(EffectFunction, "EffectFunction");

namespace {
constexpr const char* kCutPanel = "CutPanel";
constexpr const char* kDressCutPanel = "DressCutPanel";
}  // namespace

EffectFunction::EffectFunction() {
    // The strings must match the event names in the animation clips, or the handler is not
    // reached.
    BindAnimationEvent("OpenMainCallBack", [this] { OpenMainCallBack(); });
    BindAnimationEvent("CloseMainCallBack", [this] { CloseMainCallBack(); });
    BindAnimationEvent("OpenCutCallBack", [this] { OpenCutCallBack(); });
    BindAnimationEvent("CloseCutCallBack", [this] { CloseCutCallBack(); });
}

// The first test guards against calling an empty std::function, which would throw.
bool EffectFunction::OpenDressCut() { return isOpenDressCut && isOpenDressCut(); }

void EffectFunction::HideMask() {
    if (engine::Node* mask = node()->Find("Mask")) mask->SetActive(false);
}

void EffectFunction::OpenMainCallBack() {
    HideMask();
    if (engine::Node* body = node()->Find("ClickBan/bodyBtn")) body->SetActive(true);
    TZ::EventCenter::Broadcast(EventType::InitMainData);
}

void EffectFunction::CloseMainCallBack() {
    HideMask();
    TZ::PanelController::Instance().Open(OpenDressCut() ? kDressCutPanel : kCutPanel);
}

void EffectFunction::OpenCutCallBack() { HideMask(); }

void EffectFunction::CloseCutCallBack() {
    HideMask();
    auto& panels = TZ::PanelController::Instance();
    panels.Close(kCutPanel);
    panels.Close(OpenDressCut() ? kDressCutPanel : kCutPanel);
    TZ::EventCenter::Broadcast(EventType::OpenMainUI);
    // Reset last: the choice of panel above still needs the flag, and listeners of OpenMainUI run
    // before it changes.
    if (isOpenDressCut) isOpenDressCut() = false;
}

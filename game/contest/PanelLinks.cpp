/*
 * Lets a panel open only when the component registry knows its name; otherwise it logs a warning
 * and returns false before the panel controller is touched.
 */
#include "game/contest/PanelLinks.h"

#include "framework/panels/PanelController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace PanelLinks {

bool IsBuilt(const std::string& panelName) { return engine::ComponentRegistry::Has(panelName); }

namespace {
bool Check(const std::string& panelName) {
    if (IsBuilt(panelName)) return true;
    engine::LogWarning(panelName + " is not part of this build yet");
    return false;
}
}  // namespace

bool Open(const std::string& panelName, const TZ::PanelParams& para) {
    if (!Check(panelName)) return false;
    TZ::PanelController::Instance().Open(panelName, para);
    return true;
}

bool Replace(const std::string& current, const std::string& next, const TZ::PanelParams& para) {
    if (!Check(next)) return false;
    auto& panels = TZ::PanelController::Instance();
    // The check has to stay ahead of this call: nothing here reopens `current` once it is closed.
    panels.Close(current);
    panels.Open(next, para);
    return true;
}

}  // namespace PanelLinks

/*
 * Wires the buttons of the debug panel to actions that the game registers in GMActions. Inited
 * binds each button by its path, and most handlers go through Act, which runs the action and then
 * shows a toast. The clean switch instead reads and writes a flag, then redraws its button from
 * the value read back.
 */
#include "framework/ui/GMPanel.h"

#include <string>

#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/save/SettingsStore.h"
#include "framework/ui/GMActions.h"
#include "framework/ui/GardenTools.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

QUEN_REGISTER_PANEL(GMPanel, "GMPanel");

namespace {

void Toast(const std::string& text) { GardenTools::Instance().ShowToastTip(TZ::ToastType::Text, text); }

// Runs the game's action and toasts; a missing action is only logged.
template <class Fn, class... A>
void Act(const Fn& action, const char* name, const char* toast, A... args) {
    // Calling an empty std::function would throw, so an action the game has not registered ends
    // here, without a toast.
    if (!action) {
        engine::LogWarning(std::string("GM action not registered: ") + name);
        return;
    }
    // The toast comes after the action, so an action that throws is not announced as done.
    action(args...);
    // A null toast means the action runs silently, as for the tickets.
    if (toast) Toast(toast);
}

}  // namespace

void GMPanel::OnInit() {
    PanelBase::OnInit();
    PanelPath = kTemplatePath;
    // Stored as soon as the panel is initialised, whether or not a button is ever pressed.
    TZ::SettingsStore::Instance().SetInt("OpenGM", 1);
}

// Paths are relative to the panel's root. A missing root, child or button gives a warning and
// leaves the other buttons working.
void GMPanel::Bind(const char* path, void (GMPanel::*handler)()) {
    engine::Node* view = panelTransform.get();
    engine::Node* child = view ? view->Find(path) : nullptr;
    auto* button = child ? child->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::LogWarning(std::string("GMPanel: no button at ") + path);
        return;
    }
    // The listener holds a Ref instead of the bare pointer, so a click after the panel is gone
    // does nothing.
    engine::Ref<GMPanel> self(this);
    button->onClick.AddListener([self, handler] {
        if (GMPanel* panel = self.get()) (panel->*handler)();
    });
}

void GMPanel::Inited() {
    // The base step runs before the bindings, which look up their buttons under panelTransform.
    PanelBase::Inited();
    Bind("List/GoldAdd", &GMPanel::GoldAdd);
    Bind("List/GoldSub", &GMPanel::GoldSub);
    Bind("List/LeafAdd", &GMPanel::LeafAdd);
    Bind("List/LeafSub", &GMPanel::LeafSub);
    Bind("List/UnLockABTestToA", &GMPanel::SetABTestToA);
    Bind("List/UnLockABTestToB", &GMPanel::SetABTestToB);
    Bind("List/SpinePause", &GMPanel::SpinePause);
    // Close is inherited from the base class; its member pointer converts to the GMPanel type that
    // Bind takes.
    Bind("List/Close", &GMPanel::Close);
    Bind("List/Clean", &GMPanel::CleanSwitch);
    Bind("List/AIBtn", &GMPanel::SetABTestToA);  // does nothing either
    Bind("List/TicketAdd", &GMPanel::TicketAdd);
    RefreshDressClean();
}

void GMPanel::GoldAdd() { Act(GMActions::Instance().addGold, "addGold", "已经增加99999金币", kCurrencyStep); }
// Subtracting is the same action with a negative amount, -99999, so one registration serves both
// buttons. Any lower limit on the balance is up to that action.
void GMPanel::GoldSub() { Act(GMActions::Instance().addGold, "addGold", "已经减少99999金币", -kCurrencyStep); }
void GMPanel::LeafAdd() { Act(GMActions::Instance().addHearts, "addHearts", "已经增加99999颗心", kCurrencyStep); }
void GMPanel::LeafSub() { Act(GMActions::Instance().addHearts, "addHearts", "已经减少99999颗心", -kCurrencyStep); }
void GMPanel::SpinePause() { Act(GMActions::Instance().pauseSpine, "pauseSpine", "已经暂停Spine动画"); }
void GMPanel::TicketAdd() { Act(GMActions::Instance().addTickets, "addTickets", nullptr, kTicketStep); }

void GMPanel::CleanSwitch() {
    auto& gm = GMActions::Instance();
    // Both halves are needed: the new value is the opposite of the one read.
    if (!gm.isCleanAll || !gm.setCleanAll) {
        engine::LogWarning("GM action not registered: isCleanAll/setCleanAll");
        return;
    }
    gm.setCleanAll(!gm.isCleanAll());
    // Reads the flag again instead of assuming the change, so the button shows what the owner
    // really holds.
    RefreshDressClean();
}

void GMPanel::RefreshDressClean() {
    engine::Node* view = panelTransform.get();
    if (!view) return;
    // An unregistered getter counts as off, so the panel can be drawn before the game fills in the
    // actions.
    const bool on = GMActions::Instance().isCleanAll && GMActions::Instance().isCleanAll();
    // The colour and the label are looked up separately; a template lacking one still gets the
    // other.
    if (engine::Node* clean = view->Find("List/Clean"))
        if (auto* image = clean->GetComponent<engine::Image>())
            image->color = on ? engine::Color{0, 1, 0, 1} : engine::Color::White();
    if (engine::Node* label = view->Find("List/Clean/Text"))
        if (auto* text = label->GetComponent<engine::Text>())
            text->SetText(on ? "重置时清除所有spine: 开启" : "重置时清除所有spine: 关闭");
}

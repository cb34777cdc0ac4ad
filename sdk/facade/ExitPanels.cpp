/*
 * Connects the buttons of the exit dialogs to quitting or closing. MyExitPanel wires its buttons
 * in Start and opens a native ad, which Close takes down again; ExitPanel only offers click
 * handlers.
 */
#include "sdk/facade/ExitPanels.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Button.h"
#include "sdk/facade/HexloSDKControl.h"
#include "sdk/tool/ToolManager.h"

QUEN_REGISTER_COMPONENT(MyExitPanel, "MyExitPanel");
QUEN_REGISTER_COMPONENT(ExitPanel, "ExitPanel");

namespace {

void Quit() {
    if (auto* tool = Kp::ToolManager::Instance()) tool->ApplicationExit();
}

// A missing node or button is logged and skipped, so the remaining buttons still get their
// actions.
void Wire(engine::Node* root, const char* path, std::function<void()> action) {
    engine::Node* n = root->Find(path);
    auto* button = n ? n->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::LogError(std::string("exit dialog has no button ") + path);
        return;
    }
    button->onClick.AddListener(std::move(action));
}

}  // namespace

void MyExitPanel::Start() {
    // The listeners hold a reference that can turn null instead of a bare pointer, so a click
    // after the panel is gone does nothing.
    engine::Ref<MyExitPanel> self(this);
    auto close = [self] {
        if (auto* p = self.get()) p->Close();
    };
    Wire(node(), "noBtn", close);
    Wire(node(), "Bg/CloseButton", close);
    Wire(node(), "yesBtn", Quit);
    HexloSDKControl::Instance().ShowYsAd(MsgShowType::T1);
}

void MyExitPanel::Close() {
    auto& control = HexloSDKControl::Instance();
    control.CloseYsAd();
    engine::Runtime::Current().Destroy(node());
    // Lets the back key open a dialog again.
    control.isShowExit = false;
}

void ExitPanel::SureClick() { Quit(); }

void ExitPanel::CancleClick() { node()->SetActive(false); }

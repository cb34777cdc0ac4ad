/*
 * Registers two components whose Start ties a scene node to the SDK: one asks for an ad on its
 * node, the other acts as a button wired to PayManager.
 */
#include "sdk/facade/MiniVideo.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "sdk/facade/HexloSDKControl.h"
#include "sdk/pay/PayManager.h"

QUEN_REGISTER_COMPONENT(miniVideo, "miniVideo");
QUEN_REGISTER_COMPONENT(moreGameBtn, "moreGameBtn");

void miniVideo::Start() { HexloSDKControl::Instance().ShowGameAd(node(), "mini_video"); }

void moreGameBtn::Start() {
    auto* pay = Kp::PayManager::Instance();
    // A missing PayManager counts as no offer, so the node is hidden.
    const bool show = pay && pay->IsMoreGameBtn();
    node()->SetActive(show);
    if (!show) return;
    if (auto* button = node()->GetComponent<engine::Button>())
        button->onClick.AddListener([] {
            // The manager is looked up again on each click, so a click after it is gone does
            // nothing.
            if (auto* p = Kp::PayManager::Instance()) p->OpenMoreGame();
        });
}

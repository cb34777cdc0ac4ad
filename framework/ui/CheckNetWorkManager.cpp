/*
 * Polls the network state on a repeating timer and shows or hides the sign by its scale, leaving
 * the node itself active. The timer runs until OnDestroy kills it.
 */
#include "framework/ui/CheckNetWorkManager.h"

#include "framework/utils/NetworkReachability.h"
#include "framework/utils/Tools.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"

QUEN_REGISTER_COMPONENT(CheckNetWorkManager, "CheckNetWorkManager");

void CheckNetWorkManager::Start() {
    net = node()->Find("net");
    engine::Ref<CheckNetWorkManager> self(this);
    timer_ = TZ::Tools::Instance().RepeatInterval(true, -1, 1.f, [self] {
        if (auto* manager = self.get()) manager->CheckNetWork();
    }, nullptr);
    // Hidden until the first periodic check.
    if (engine::Node* sign = net.get()) sign->SetLocalScale({0, 0, 0});
}

void CheckNetWorkManager::CheckNetWork() {
    engine::Node* sign = net.get();
    if (!sign) return;
    // The scale doubles as the shown state: only exactly 1 is hidden and only exactly 0 is shown,
    // so a sign at a scale such as 0.5 is left alone.
    const float x = sign->localScale().x;
    if (NetWorkState()) {
        if (x == 1.f) sign->SetLocalScale({0, 0, 0});
    } else if (x == 0.f) {
        sign->SetLocalScale({1, 1, 1});
    }
}

bool CheckNetWorkManager::NetWorkState() { return TZ::IsNetworkConnected(); }

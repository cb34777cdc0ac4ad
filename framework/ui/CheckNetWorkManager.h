#pragma once
#include "framework/utils/RepeatTimer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Node;
}

// Shows its child "net" (the offline sign) while the device is offline,
// checking once a second.
class CheckNetWorkManager : public engine::Component {
public:
    // Nullable: the last created indicator.
    static inline engine::Ref<CheckNetWorkManager> Ins;
    // Nullable: null without a child "net".
    engine::Ref<engine::Node> net;

    void Awake() override { Ins = this; }
    void Start() override;
    void OnDestroy() override { timer_.Kill(); }

    void CheckNetWork();
    static bool NetWorkState();

private:
    TZ::RepeatTimer timer_;
};

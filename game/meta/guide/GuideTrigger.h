#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/events/CallBack.h"

// What a tutorial step waits for before its guidance may start. The owner
// keeps it in a shared pointer; the callback may drop the owner's pointer.
class GuideTriggerBase : public std::enable_shared_from_this<GuideTriggerBase> {
public:
    std::function<void()> Trigger;

    virtual ~GuideTriggerBase() = default;
    virtual void Check() {}
    virtual void RegisterEvent() {}
    virtual void UnregisterEvent() {}
    virtual void Destroy() { UnregisterEvent(); }
};

// Fires once, when the panel `UIName` has closed.
class GuideTriggerUIClose : public GuideTriggerBase {
public:
    std::string UIName;

    // Build with Create: registering needs the shared pointer.
    static std::shared_ptr<GuideTriggerUIClose> Create(std::string uiName, std::function<void()> trigger);
    ~GuideTriggerUIClose() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void OnCloseUI(const std::string& name);
    TZ::CallBack<std::string> listener_;
    bool registered_ = false;
};

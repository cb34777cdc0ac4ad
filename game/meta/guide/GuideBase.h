#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/events/CallBack.h"
#include "game/meta/guide/GuideInfo.h"
#include "platform/engine/Object.h"

namespace TZ {
class PanelBase;
}
namespace engine {
class Button;
class Node;
}  // namespace engine
class GuideTriggerBase;

// One running tutorial step: waits for its trigger and its panel, then runs
// its guidance once (OnExcute) until OnComplete. The manager owns it through
// a shared pointer; event and button listeners hold it weakly, so a step
// dropped during a broadcast or a click is never called.
class GuideBase : public std::enable_shared_from_this<GuideBase> {
public:
    GuideInfo Data;
    bool isTrigger = false;
    bool isExcute = false;
    bool isComplete = false;
    std::shared_ptr<GuideTriggerBase> Trigger;

    virtual ~GuideBase();

    virtual void OnInit(const GuideInfo& data);
    virtual void AddListener();
    virtual void RemoveListener();
    virtual void OnExcute() {}
    virtual void OnComplete();

    void TryExcute();
    void GuideTrigger();
    // Nullable: the step's panel while it is open.
    TZ::PanelBase* GetUIPanel() const;
    // Nullable: the first active marker with the step's id inside its open panel.
    engine::Node* GetTarget() const;

protected:
    // A missing target: the row's toast, and the guidance ends.
    void TargetMissing();
    // Runs OnComplete when the target's button is tapped; the listener goes
    // with OnComplete.
    void ListenToButton(engine::Node* target);

private:
    void CreateTrigger();
    void UnlistenButton();
    std::function<void()> Weakly(std::function<void(GuideBase&)> fn);

    TZ::CallBack<> mainListener_;
    TZ::CallBack<std::string> openListener_;
    bool listening_ = false;
    engine::Ref<engine::Button> button_;
    int buttonListener_ = 0;
};

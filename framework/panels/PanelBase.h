#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/panels/PanelTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Node;
class CanvasGroup;
class Button;
}  // namespace engine

namespace TZ {

// Base of every screen and pop-up. The component sits on "CanvasRoot"; its
// visual part is the template at PanelPath, instantiated under the panel's
// layer and named after the panel. Overrides of OnShow, OpenAnimation and
// CloseAnimation end by calling the base step: it carries the events and the
// controller's bookkeeping.
class PanelBase : public engine::Component {
public:
    std::string PanelPath;
    // Nullable: null until Init, and after the panel is destroyed.
    engine::Ref<engine::Node> panelTransform;
    // Nullable: null when the template root has no canvas group.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    CacheType cacheType = CacheType::RealTime;
    PanelOrder panelOrder = PanelOrder::Canvas;
    bool isCaching = false;
    bool isLoading = false;
    bool isWindow = false;

    virtual void OpenAnimation();
    virtual void CloseAnimation();
    virtual void OnInit() {}
    virtual void Inited();
    virtual void OnShow(const PanelParams& para);
    virtual void OnShowing() {}
    virtual void OnShowed() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    virtual void Destroy(PanelBase* panel, const std::string& name);
    // A press scales the button to 0.9 of its scale and back (0.1 s each),
    // then runs `tweenCallback`.
    virtual void OnClickEventForButton(engine::Button* button, std::function<void()> tweenCallback);

    // Instantiates the template at PanelPath. False (logged) when it is missing.
    bool Init();
    void Close();
    void DestroyThisPanelObj();
    void WaitCaching();

    // The panel's key: its full type name ("TZ.LoadingPanel", "DressPanel").
    const std::string& PanelName() const { return typeName(); }

private:
    engine::Routine CacheTimeout(uint64_t closing);
    // Counts the closings of a Cache panel, so that only the check scheduled
    // by the latest one may destroy it.
    uint64_t cacheClosings_ = 0;
};

}  // namespace TZ

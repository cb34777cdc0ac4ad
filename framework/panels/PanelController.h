#pragma once
#include <map>
#include <memory>
#include <stack>
#include <string>

#include "framework/panels/PanelBase.h"
#include "framework/panels/PanelFactory.h"
#include "framework/panels/PanelItem.h"
#include "framework/panels/PanelTypes.h"
#include "framework/utils/SingleTon.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class Node;
}

namespace TZ {

class PanelSequenceHost;

// Opens panels by type name, one instance per type, on the five layers under
// "CanvasRoot"; heavy panels open behind the loading panel with fixed waits.
// Closed panels are destroyed or kept by their cache type. A stack of queued
// panels opens one after the other.
class PanelController : public SingleTon<PanelController> {
public:
    // Shown or kept panels by name.
    std::map<std::string, engine::Ref<PanelBase>> panels;
    std::map<PanelOrder, engine::Ref<engine::Node>> panelOrders;
    // Nullable: null before Init, or when the scene has no "CanvasRoot".
    engine::Ref<engine::Node> root;
    std::stack<PanelItem> panelItems;
    std::string defaultName;

    ~PanelController();

    // The FrameWorkInit step: finds the root and its layers, listens to PanelClose.
    void Init();

    void Open(const std::string& type, const PanelParams& para = {});
    template <class T>
    void Open(const PanelParams& para = {}) { Open(PanelName<T>(), para); }
    // Open without the dressing-screen rule.
    template <class T>
    void Open1(const PanelParams& para = {}) { OpenPanel(PanelName<T>(), para, false); }
    void Close(const std::string& name);

    void AddPanelStack(const std::string& type, const PanelParams& para = {});
    void OrderOpenPanels();
    void openNextPanel(const std::string& name);
    bool checkNextPanel(const std::string& name) const;
    void OpenPanelItem(const PanelItem& item);

    // Nullable: the registered panel of that name (shown or kept), or null.
    PanelBase* Find(const std::string& name) const;
    // True from an open behind the loading panel until its sequence ends.
    bool IsOpening(const std::string& name) const;

private:
    struct Opening {
        std::weak_ptr<bool> sequence;  // expires when the loading sequence ends
        bool closeRequested = false;
    };
    void OpenPanel(const std::string& name, const PanelParams& para, bool dressRule);
    bool OpensBehindLoading(const PanelBase& panel, const std::string& name, const PanelParams& para, bool dressRule) const;
    // Init and placement under the layer; on failure the panel is removed.
    bool Place(PanelBase& panel);
    void Show(PanelBase& panel, const std::string& name, const PanelParams& para);
    engine::Routine OpenBehindLoading(engine::Ref<PanelBase> panel, std::string name, PanelParams para,
                                      std::shared_ptr<bool> sequence);
    engine::Routine CloseAfterWait(std::string name);

    std::map<std::string, Opening> opening_;
    engine::Ref<PanelSequenceHost> host_;
    bool listening_ = false;
};

}  // namespace TZ

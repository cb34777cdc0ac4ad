#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class Node;

// Base of every behaviour attached to a node. The lifecycle follows the usual
// engine order: Awake once when first active, OnEnable/OnDisable with the
// active state, Start before the first Update, OnDestroy at the deferred
// destroy. Every call is made inside an exception boundary.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    Node* node() const { return node_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyQueued() const { return destroyQueued_; }
    // The registered type name ("Image", "TZ.GameLanuch"); empty when unregistered.
    const std::string& typeName() const { return typeName_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

    // Template properties, loaded at instantiation and saved for cloning.
    virtual void Fields(engine::Fields& /*fields*/) {}

    // Routines belong to this component: they stop when its node is
    // deactivated or the component is destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

private:
    friend class Node;
    friend class Runtime;
    Node* node_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyQueued_ = false;
};

}  // namespace engine

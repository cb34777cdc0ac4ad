#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"

namespace engine {

// A scene object: name, active flag, rect transform, ordered children
// (sibling order is draw order, last on top) and components. Nodes are owned
// by their parent, or by the runtime when they are a root.
class Node : public Object {
public:
    // Creates a node under `parent`, or as a root of the current scene.
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Nullable: null for a root.
    Node* parent() const { return parent_; }
    Node* root();
    size_t childCount() const { return children_.size(); }
    Node* child(size_t index) const { return children_.at(index).get(); }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    void SetParent(Node* parent, bool worldPositionStays = false);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Node* ancestor) const;

    // Walks "a/b/c" from this node; inactive children are found too.
    // Nullable: null when any step is missing.
    Node* Find(std::string_view path) const;
    // Path from the top root, "CanvasRoot/Canvas/Main".
    std::string Path() const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), "");
        return raw;
    }
    // Nullable: null when the type name is not registered.
    Component* AddComponentByName(const std::string& typeName);
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Rect transform.
    RectTransform& rectTransform() { return rect_; }
    const RectTransform& rectTransform() const { return rect_; }
    Vec2 anchoredPosition() const { return rect_.anchoredPosition; }
    void SetAnchoredPosition(Vec2 p) { rect_.anchoredPosition = p; }
    Vec2 sizeDelta() const { return rect_.sizeDelta; }
    void SetSizeDelta(Vec2 s) { rect_.sizeDelta = s; }
    void SetAnchors(Vec2 min, Vec2 max) { rect_.anchorMin = min; rect_.anchorMax = max; }
    void SetPivot(Vec2 p) { rect_.pivot = p; }
    Vec3 localScale() const { return rect_.localScale; }
    void SetLocalScale(Vec3 s) { rect_.localScale = s; }
    float localRotationZ() const { return rect_.localRotationZ; }
    void SetLocalRotationZ(float degrees) { rect_.localRotationZ = degrees; }
    // Size of this rect, from the parent's rect and the anchors.
    Vec2 size() const;
    // Local rect relative to the pivot.
    Rect rect() const;
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // Pivot position in the parent's space.
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    // World space is screen pixels, origin bottom-left, y up.
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    Affine localMatrix() const;
    Affine worldMatrix() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> GetWorldCorners() const;
    Vec2 TransformPoint(Vec2 local) const { return worldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return worldMatrix().Inverse().Apply(world); }

    bool destroyQueued() const { return destroyQueued_; }
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    // Runs Awake/OnEnable for the subtree (used after a template is built).
    void PropagateActive(bool becameActive);

private:
    friend class Runtime;
    friend class Component;
    explicit Node(std::string name);
    void Attach(std::unique_ptr<Component> component, const std::string& typeName);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }
    std::unique_ptr<Node> Detach();
    Rect parentRect() const;

    std::string name_;
    bool active_ = true;
    bool destroyQueued_ = false;
    bool dontDestroyOnLoad_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_;
};

}  // namespace engine

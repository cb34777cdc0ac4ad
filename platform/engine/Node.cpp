#include "platform/engine/Node.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Runtime.h"

namespace engine {
namespace {

void CallGuarded(Component* c, const char* what, void (Component::*fn)()) {
    try {
        (c->*fn)();
    } catch (const std::exception& e) {
        LogError(std::string("exception in ") + c->typeName() + "." + what + " on " + c->node()->Path() + ": " + e.what());
    } catch (...) {
        LogError(std::string("unknown exception in ") + c->typeName() + "." + what);
    }
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children and components go first; components unregister themselves.
    children_.clear();
    components_.clear();
}

Node* Node::Create(std::string name, Node* parent) {
    auto node = std::unique_ptr<Node>(new Node(std::move(name)));
    Node* raw = node.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(node));
    } else {
        Runtime::Current().AdoptRoot(std::move(node));
    }
    return raw;
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    active_ = active;
    if (parentActive) PropagateActive(active);
}

void Node::PropagateActive(bool becameActive) {
    if (becameActive && Runtime::Current().awakeSuspended()) return;  // the template build wakes the tree at its end
    // Copy: a callback may add or remove components.
    std::vector<Component*> comps;
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        Ref<Component> alive(c);
        if (becameActive) {
            if (!c->awoken_) {
                c->awoken_ = true;
                CallGuarded(c, "Awake", &Component::Awake);
            }
            if (alive && c->enabled_ && !c->enabledCalled_ && activeInHierarchy()) {
                c->enabledCalled_ = true;
                CallGuarded(c, "OnEnable", &Component::OnEnable);
            }
        } else {
            Runtime::Current().StopRoutinesOf(c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                CallGuarded(c, "OnDisable", &Component::OnDisable);
            }
        }
    }
    std::vector<Ref<Node>> kids;
    for (auto& ch : children_) kids.emplace_back(ch.get());
    for (auto& k : kids)
        if (Node* ch = k.get(); ch && ch->active_ && ch->parent_ == this) ch->PropagateActive(becameActive);
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return Runtime::Current().ReleaseRoot(this);
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == this) {
            auto owned = std::move(*it);
            siblings.erase(it);
            parent_ = nullptr;
            return owned;
        }
    return nullptr;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    Vec3 world = position();
    Vec3 lossy = lossyScale();
    bool wasActive = activeInHierarchy();
    auto owned = Detach();
    if (!owned) return;
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        Runtime::Current().AdoptRoot(std::move(owned));
    }
    if (worldPositionStays) {
        Vec3 parentScale = parent ? parent->lossyScale() : Vec3(1, 1, 1);
        rect_.localScale = {parentScale.x != 0 ? lossy.x / parentScale.x : lossy.x,
                            parentScale.y != 0 ? lossy.y / parentScale.y : lossy.y, rect_.localScale.z};
        SetPosition(world);
    }
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) PropagateActive(nowActive);
}

int Node::GetSiblingIndex() const {
    if (!parent_) {
        const auto& roots = Runtime::Current().roots();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == this) return static_cast<int>(i);
        return 0;
    }
    const auto& s = parent_->children_;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int current = GetSiblingIndex();
    auto owned = std::move(s[current]);
    s.erase(s.begin() + current);
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, std::move(owned));
}

void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (auto& ch : current->children_)
            if (ch->name_ == part && !ch->destroyQueued_) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Node*>(current);
}

std::string Node::Path() const {
    std::string path = name_;
    for (const Node* n = parent_; n; n = n->parent_) path = n->name_ + "/" + path;
    return path;
}

Component* Node::AddComponentByName(const std::string& typeName) {
    auto c = ComponentRegistry::Create(typeName);
    if (!c) {
        LogError("unknown component type: " + typeName);
        return nullptr;
    }
    Component* raw = c.get();
    Attach(std::move(c), typeName);
    return raw;
}

void Node::Attach(std::unique_ptr<Component> component, const std::string& typeName) {
    Component* c = component.get();
    c->node_ = this;
    if (!typeName.empty()) c->typeName_ = typeName;
    if (c->typeName_.empty()) c->typeName_ = ComponentRegistry::NameOf(typeid(*c));
    if (c->typeName_.empty()) c->typeName_ = typeid(*c).name();
    components_.push_back(std::move(component));
    Runtime::Current().RegisterComponent(c);
    if (Runtime::Current().awakeSuspended() || !activeInHierarchy()) return;
    Ref<Component> alive(c);
    c->awoken_ = true;
    CallGuarded(c, "Awake", &Component::Awake);
    if (alive && c->enabled_ && !c->enabledCalled_ && activeInHierarchy()) {
        c->enabledCalled_ = true;
        CallGuarded(c, "OnEnable", &Component::OnEnable);
    }
}

Rect Node::parentRect() const {
    if (!parent_) return {0, 0, 0, 0};
    return parent_->rect();
}

Vec2 Node::size() const {
    Rect pr = parentRect();
    return {(rect_.anchorMax.x - rect_.anchorMin.x) * pr.w + rect_.sizeDelta.x,
            (rect_.anchorMax.y - rect_.anchorMin.y) * pr.h + rect_.sizeDelta.y};
}

Rect Node::rect() const {
    Vec2 s = size();
    return {-rect_.pivot.x * s.x, -rect_.pivot.y * s.y, s.x, s.y};
}

void Node::SetSizeWithCurrentAnchors(bool horizontal, float value) {
    Rect pr = parentRect();
    if (horizontal) rect_.sizeDelta.x = value - (rect_.anchorMax.x - rect_.anchorMin.x) * pr.w;
    else rect_.sizeDelta.y = value - (rect_.anchorMax.y - rect_.anchorMin.y) * pr.h;
}

Vec3 Node::localPosition() const {
    Rect pr = parentRect();
    Vec2 amin{pr.x + rect_.anchorMin.x * pr.w, pr.y + rect_.anchorMin.y * pr.h};
    Vec2 amax{pr.x + rect_.anchorMax.x * pr.w, pr.y + rect_.anchorMax.y * pr.h};
    Vec2 ref{Lerp(amin.x, amax.x, rect_.pivot.x), Lerp(amin.y, amax.y, rect_.pivot.y)};
    return {ref.x + rect_.anchoredPosition.x, ref.y + rect_.anchoredPosition.y, 0};
}

void Node::SetLocalPosition(Vec3 p) {
    Vec3 current = localPosition();
    rect_.anchoredPosition += Vec2(p.x - current.x, p.y - current.y);
}

Affine Node::localMatrix() const {
    Vec3 p = localPosition();
    return Affine::TRS({p.x, p.y}, rect_.localRotationZ, {rect_.localScale.x, rect_.localScale.y});
}

Affine Node::worldMatrix() const {
    Affine m = localMatrix();
    for (const Node* n = parent_; n; n = n->parent_) m = n->localMatrix() * m;
    return m;
}

Vec3 Node::position() const {
    Affine m = worldMatrix();
    return {m.tx, m.ty, 0};
}

void Node::SetPosition(Vec3 world) {
    Vec2 local = parent_ ? parent_->worldMatrix().Inverse().Apply({world.x, world.y}) : Vec2{world.x, world.y};
    SetLocalPosition({local.x, local.y, 0});
}

Vec3 Node::lossyScale() const {
    Vec3 s = rect_.localScale;
    for (const Node* n = parent_; n; n = n->parent_) {
        s.x *= n->rect_.localScale.x;
        s.y *= n->rect_.localScale.y;
        s.z *= n->rect_.localScale.z;
    }
    return s;
}

std::array<Vec2, 4> Node::GetWorldCorners() const {
    Rect r = rect();
    Affine m = worldMatrix();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}), m.Apply({r.x + r.w, r.y})};
}

}  // namespace engine

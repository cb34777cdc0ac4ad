/*
 * Turns JSON templates into node trees and node trees back into JSON. Build works down
 * recursively: it creates a node or expands a nested template, then applies rect, components and
 * children. Instantiate wraps it so that no component wakes before the whole tree stands.
 * Serialize writes the same keys that Build reads, and cloning a node is the two run one after the
 * other.
 */
#include "platform/engine/Template.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace engine {
namespace {

constexpr int kMaxTemplateDepth = 16;

// A missing key leaves the field as it is, which lets an entry override only parts of a nested
// template. Order decides conflicts: "stretch" with "size" [0, -20] keeps the full anchors but
// ends with that size, and "anchor" wins over "anchorMin" and "anchorMax".
void LoadRect(const nlohmann::json& j, RectTransform& r) {
    if (j.value("stretch", false)) {
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
    }
    if (j.contains("anchorMin")) r.anchorMin = j["anchorMin"].get<Vec2>();
    if (j.contains("anchorMax")) r.anchorMax = j["anchorMax"].get<Vec2>();
    if (j.contains("anchor")) r.anchorMin = r.anchorMax = j["anchor"].get<Vec2>();
    if (j.contains("pivot")) r.pivot = j["pivot"].get<Vec2>();
    if (j.contains("pos")) r.anchoredPosition = j["pos"].get<Vec2>();
    if (j.contains("size")) r.sizeDelta = j["size"].get<Vec2>();
    if (j.contains("scale")) {
        const auto& s = j["scale"];
        // A plain 2 becomes (2, 2, 1). A two-element array gets z = 1 on the next line, whatever
        // the conversion left there.
        r.localScale = s.is_number() ? Vec3(s.get<float>(), s.get<float>(), 1) : s.get<Vec3>();
        if (s.is_array() && s.size() == 2) r.localScale.z = 1;
    }
    if (j.contains("rot")) r.localRotationZ = j["rot"].get<float>();
}

nlohmann::json SaveRect(const RectTransform& r) {
    return {{"anchorMin", r.anchorMin}, {"anchorMax", r.anchorMax}, {"pivot", r.pivot},  {"pos", r.anchoredPosition},
            {"size", r.sizeDelta},      {"scale", r.localScale},     {"rot", r.localRotationZ}};
}

void LoadComponents(Node* node, const nlohmann::json& list, const std::string& source) {
    for (const auto& cj : list) {
        const std::string type = cj.value("type", "");
        Component* c = node->AddComponentByName(type);
        if (!c) {
            LogError("template " + source + ": unknown component \"" + type + "\" on " + node->Path());
            continue;
        }
        if (cj.contains("enabled")) c->SetEnabled(cj["enabled"].get<bool>());
        try {
            // The same Fields method loads and saves, so it needs JSON it may write to; cj is
            // const, hence the copy.
            nlohmann::json copy = cj;
            Fields f(copy, true);
            c->Fields(f);
        } catch (const std::exception& e) {
            LogError("template " + source + ": bad property of " + type + " on " + node->Path() + ": " + e.what());
        }
    }
}

// depth grows for children as well as for nested templates: levels 0 to 16 are built, anything
// deeper is logged and dropped. This also ends a template that includes itself. A child that fails
// returns null, and its siblings are still built.
Node* Build(const nlohmann::json& j, Node* parent, const std::string& source, int depth) {
    if (!j.is_object()) {
        LogError("template " + source + ": a node must be an object");
        return nullptr;
    }
    if (depth > kMaxTemplateDepth) {
        LogError("template " + source + ": nested templates too deep");
        return nullptr;
    }
    Node* node = nullptr;
    if (j.contains("template")) {
        // An instance of another template, with this entry's values on top.
        const std::string inner = j["template"].get<std::string>();
        auto tpl = Resources::Get().LoadTemplate(inner);
        if (!tpl) {
            LogError("template " + source + ": missing nested template " + inner);
            return nullptr;
        }
        // Built under its own name as source, so log lines point to the inner template. The steps
        // below then put this entry's values on top and add its components and children.
        node = Build(*tpl, parent, inner, depth + 1);
        if (!node) return nullptr;
    } else {
        node = Node::Create(j.value("name", "Node"), parent);
    }
    if (j.contains("name")) node->SetName(j["name"].get<std::string>());
    if (j.contains("active")) node->SetActive(j["active"].get<bool>());
    try {
        if (j.contains("rect")) LoadRect(j["rect"], node->rectTransform());
    } catch (const std::exception& e) {
        LogError("template " + source + ": bad rect on " + node->Path() + ": " + e.what());
    }
    if (j.contains("components")) LoadComponents(node, j["components"], source);
    if (j.contains("children"))
        for (const auto& cj : j["children"]) Build(cj, node, source, depth + 1);
    return node;
}

}  // namespace

Node* Instantiate(const nlohmann::json& tpl, Node* parent, const std::string& source) {
    Runtime& rt = Runtime::Current();
    // This is a counter, so calls can nest: an inner Instantiate goes from 1 to 2 and back to 1,
    // still sees awake suspended, and leaves the waking to the outermost call. The catch below
    // keeps the count balanced when Build throws.
    rt.SuspendAwake(true);
    Node* node = nullptr;
    try {
        node = Build(tpl, parent, source, 0);
    } catch (const std::exception& e) {
        LogError("template " + source + ": " + e.what());
    }
    rt.SuspendAwake(false);
    if (node && !rt.awakeSuspended() && node->activeInHierarchy()) node->PropagateActive(true);
    return node;
}

Node* InstantiatePath(const std::string& templatePath, Node* parent) {
    auto tpl = Resources::Get().LoadTemplate(templatePath);
    if (!tpl) return nullptr;
    return Instantiate(*tpl, parent, templatePath);
}

// Objects queued for destroy are left out, so a clone does not bring them back. Nodes that came
// from a nested template are written out in full, without a "template" key.
nlohmann::json Serialize(const Node* node) {
    nlohmann::json j;
    j["name"] = node->name();
    j["active"] = node->activeSelf();
    j["rect"] = SaveRect(node->rectTransform());
    nlohmann::json comps = nlohmann::json::array();
    for (const auto& c : node->components()) {
        if (c->destroyQueued()) continue;
        nlohmann::json cj = nlohmann::json::object();
        Fields f(cj, false);
        const_cast<Component*>(c.get())->Fields(f);
        // Written after Fields, so a component field of the same name cannot replace the type
        // Build needs.
        cj["type"] = c->typeName();
        if (!c->enabled()) cj["enabled"] = false;
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    nlohmann::json kids = nlohmann::json::array();
    for (const auto& ch : node->children())
        if (!ch->destroyQueued()) kids.push_back(Serialize(ch.get()));
    j["children"] = std::move(kids);
    return j;
}

// The copy carries only what Serialize writes, so component state that Fields does not expose
// starts at its default. The JSON is finished before building begins, so parent may even lie
// inside original.
Node* Instantiate(const Node* original, Node* parent) {
    if (!original) return nullptr;
    return Instantiate(Serialize(original), parent, original->name());
}

}  // namespace engine

/*
 * Turns a JSON clip description into states, curves and transitions, and supplies the steps needed
 * to play them. Parse fills a controller completely before returning it as a shared pointer to
 * const, so its holders read the same fixed data. A player then looks up a state, evaluates its
 * curves at a time it tracks itself, and hands each result to ApplyProperty, which writes it into
 * a node.
 */
#include "platform/engine/ui/AnimatorController.h"

#include "platform/engine/Node.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"

namespace engine {

// Keys must be in ascending time, because the scan stops at the first key at or after `t`. Times
// outside the range hold the end values. With keys (0, 1) and (0.5, 1.1), t = 0.25 gives 1.05. Two
// keys at the same time make a step: the first applies at that instant, the second just after it.
float AnimatorController::Curve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            float span = b.time - a.time;
            return span <= 0 ? b.value : Lerp(a.value, b.value, (t - a.time) / span);
        }
    return keys.back().value;
}

// The first match wins when names repeat. The pointer aims into `states`, so it must not outlive
// the controller.
const AnimatorController::State* AnimatorController::FindState(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const nlohmann::json& j) {
    auto c = std::make_shared<AnimatorController>();
    if (j.contains("parameters"))
        for (auto& [k, v] : j["parameters"].items()) {
            // Booleans and numbers go to separate maps; a value that is neither makes get<int>
            // throw.
            if (v.is_boolean()) c->boolParameters[k] = v.get<bool>();
            else c->intParameters[k] = v.get<int>();
        }
    for (auto& sj : j.value("states", nlohmann::json::array())) {
        State s;
        s.name = sj.at("name").get<std::string>();
        s.length = sj.value("length", 1.f);
        s.loop = sj.value("loop", false);
        for (auto& cj : sj.value("curves", nlohmann::json::array())) {
            Curve curve{cj.value("path", ""), cj.at("property").get<std::string>(), {}};
            for (auto& k : cj.at("keys")) curve.keys.push_back({k.at(0).get<float>(), k.at(1).get<float>()});
            s.curves.push_back(std::move(curve));
        }
        for (auto& ej : sj.value("events", nlohmann::json::array())) {
            AnimationEvent e;
            e.functionName = ej.at("function").get<std::string>();
            e.time = ej.value("time", 0.f);
            e.stringParameter = ej.value("string", "");
            e.floatParameter = ej.value("float", 0.f);
            e.intParameter = ej.value("int", 0);
            s.events.push_back(std::move(e));
        }
        c->states.push_back(std::move(s));
    }
    for (auto& tj : j.value("transitions", nlohmann::json::array())) {
        Transition t{tj.value("from", "any"), tj.at("to").get<std::string>(), tj.value("exitTime", -1.f), {}};
        for (auto& cj : tj.value("conditions", nlohmann::json::array())) {
            Condition cond;
            cond.param = cj.at("param").get<std::string>();
            // The first operator key found in this order is used. With none, the condition keeps
            // its defaults and tests `param` for equality with 0.
            if (cj.contains("equals")) cond.value = cj["equals"].get<int>();
            else if (cj.contains("notEquals")) cond = {cond.param, Condition::Op::NotEquals, cj["notEquals"].get<int>()};
            else if (cj.contains("greater")) cond = {cond.param, Condition::Op::Greater, cj["greater"].get<int>()};
            else if (cj.contains("less")) cond = {cond.param, Condition::Op::Less, cj["less"].get<int>()};
            else if (cj.contains("is")) cond = {cond.param, Condition::Op::Is, cj["is"].get<bool>() ? 1 : 0};
            t.conditions.push_back(cond);
        }
        c->transitions.push_back(std::move(t));
    }
    // Read after the states, since the fallback is the first state's name, or an empty string when
    // there are none.
    c->defaultState = j.value("defaultState", c->states.empty() ? std::string() : c->states.front().name);
    return c;
}

// An unknown property name is ignored, as is a value whose component is not on the node. Curves
// carry floats, so "active" switches at 0.5.
void AnimatorController::ApplyProperty(Node* n, const std::string& p, float v) {
    auto& r = n->rectTransform();
    if (p == "posX") r.anchoredPosition.x = v;
    else if (p == "posY") r.anchoredPosition.y = v;
    else if (p == "sizeX") r.sizeDelta.x = v;
    else if (p == "sizeY") r.sizeDelta.y = v;
    else if (p == "scale") r.localScale = {v, v, r.localScale.z};
    else if (p == "scaleX") r.localScale.x = v;
    else if (p == "scaleY") r.localScale.y = v;
    else if (p == "rot") r.localRotationZ = v;
    else if (p == "active") n->SetActive(v >= 0.5f);
    else if (p == "fillAmount") {
        if (auto* img = n->GetComponent<Image>()) img->SetFillAmount(v);
    } else if (p == "alpha") {
        if (auto* g = n->GetComponent<CanvasGroup>()) g->alpha = v;
        else if (auto* gr = n->GetComponent<Graphic>()) gr->color.a = v;
    }
}

}  // namespace engine

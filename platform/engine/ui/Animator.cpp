/*
 * Runs a state machine whose states animate node properties. Advance moves the time, fires the
 * events it passed, applies the curves, then takes at most one transition. Enter only records the
 * new state and time; its curves show at the next Evaluate and its events fire from the next
 * Advance. Event methods may call back into the animator, so the state is compared again after
 * they run.
 */
#include "platform/engine/ui/Animator.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

namespace engine {

QUEN_REGISTER_COMPONENT(Animator, "Animator");

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    ints_.clear();
    bools_.clear();
    state_.clear();
    if (!controller_) return;
    // Copies the declared parameters with their starting values. The setters accept only these
    // names.
    ints_ = controller_->intParameters;
    bools_ = controller_->boolParameters;
    if (!controller_->defaultState.empty()) Enter(controller_->defaultState, 0);
}

void Animator::Awake() {
    // Acts only when no state is set, so a Play made before Awake is kept.
    if (controller_ && state_.empty() && !controller_->defaultState.empty()) Enter(controller_->defaultState, 0);
}

void Animator::SetInteger(const std::string& name, int value) {
    auto it = ints_.find(name);
    if (it == ints_.end()) {
        LogWarning("animator on " + node()->Path() + " has no int parameter " + name);
        return;
    }
    it->second = value;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

void Animator::SetBool(const std::string& name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        LogWarning("animator on " + node()->Path() + " has no bool parameter " + name);
        return;
    }
    it->second = value;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const AnimatorController::State* s = controller_ ? controller_->FindState(state) : nullptr;
    if (!s) {
        LogWarning("animator on " + node()->Path() + " has no state " + state);
        return;
    }
    // Converts to seconds: 0.5 in a state of length 2 starts at 1.
    Enter(state, normalizedTime * s->length);
}

void Animator::Enter(const std::string& state, float time) {
    state_ = state;
    time_ = time;
    justEntered_ = true;
}

void Animator::Update() { Advance(Time::Get().deltaTime * speed); }

void Animator::Advance(float dt) {
    if (!controller_ || state_.empty()) return;
    const AnimatorController::State* s = controller_->FindState(state_);
    if (!s) return;
    float from = time_;
    bool includeFrom = justEntered_;
    // Cleared before any event fires, so that a state entered by an event method sets it afresh.
    justEntered_ = false;
    float to = time_ + dt;
    // A loop of zero length takes the other branch, since the wrapping below would never end.
    if (s->loop && s->length > 0) {
        // Every wrap fires the events of the part of the loop it passes.
        while (to > s->length) {
            // With length 1, time 0.9 and a step of 0.3, this fires events after 0.9 up to 1, and
            // the call after the loop fires those from 0 to 0.2.
            FireEvents(from, s->length, includeFrom);
            to -= s->length;
            from = 0;
            includeFrom = true;
        }
        time_ = to;
        FireEvents(from, to, includeFrom);
    } else {
        // Stored before firing, so a Play from an event method is not overwritten. Once the end is
        // reached, from equals to and the last event does not repeat.
        time_ = std::min(to, s->length);
        FireEvents(from, time_, includeFrom);
    }
    Ref<Animator> alive(this);
    if (!alive || state_ != s->name) return;  // an event changed the state
    Evaluate();
    // Evaluates again after a transition, so the new state's first pose shows in this same step.
    if (CheckTransitions()) Evaluate();
}

void Animator::Evaluate() {
    const AnimatorController::State* s = controller_ ? controller_->FindState(state_) : nullptr;
    if (!s) return;
    for (auto& c : s->curves) {
        // An empty path means the animator's own node; a curve whose node is not found is skipped.
        Node* target = c.path.empty() ? node() : node()->Find(c.path);
        if (target) AnimatorController::ApplyProperty(target, c.property, c.Evaluate(time_));
    }
}

void Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimatorController::State* s = controller_->FindState(state_);
    if (!s) return;
    const std::string state = state_;
    for (const auto& e : s->events) {
        // The start is exclusive unless includeFrom is set, so an event lying exactly between two
        // steps fires once, while one at time 0 still fires on entry.
        if (!(e.time > from || (includeFrom && e.time >= from)) || e.time > to) continue;
        bool handled = false;
        // Collected first because an event method may add or remove components during the loop.
        std::vector<Ref<Component>> comps;
        for (auto& c : node()->components()) comps.emplace_back(c.get());
        for (auto& ref : comps) {
            Component* c = ref.get();
            auto* receiver = c ? dynamic_cast<AnimationEventReceiver*>(c) : nullptr;
            if (!receiver || !c->enabled()) continue;
            Guarded("animation event " + e.functionName + " on " + node()->Path(),
                    [&] { handled = receiver->InvokeAnimationEvent(e) || handled; });
        }
        if (!handled) LogWarning("animation event " + e.functionName + " has no receiver on " + node()->Path());
        // The remaining events belong to the state just left.
        if (state_ != state) return;
    }
}

bool Animator::CheckTransitions() {
    const AnimatorController::State* s = controller_->FindState(state_);
    // A state without length counts as finished, so exit times up to 1 pass at once.
    float normalized = s && s->length > 0 ? time_ / s->length : 1;
    for (const auto& t : controller_->transitions) {
        // The first matching transition in list order wins. One from "any" is skipped when it
        // leads to the current state, otherwise it would restart that state on each step.
        if (t.from != "any" && t.from != state_) continue;
        if (t.from == "any" && t.to == state_) continue;
        // A negative exitTime means no waiting. At time 1.5 of length 2 the value is 0.75, so an
        // exitTime of 0.9 holds the transition back.
        if (t.exitTime >= 0 && normalized < t.exitTime) continue;
        bool ok = true;
        for (const auto& c : t.conditions) {
            using Op = AnimatorController::Condition::Op;
            if (c.op == Op::Is) ok = ok && GetBool(c.param) == (c.value != 0);
            else {
                int v = GetInteger(c.param);
                ok = ok && (c.op == Op::Equals ? v == c.value : c.op == Op::NotEquals ? v != c.value
                            : c.op == Op::Greater ? v > c.value : v < c.value);
            }
        }
        if (!ok) continue;
        Enter(t.to, 0);
        return true;
    }
    return false;
}

void Animator::Fields(engine::Fields& f) {
    f("speed", speed);
    if (!f.loading()) {
        // Writes back what was loaded, path or inline object, rather than the parsed controller.
        if (!source_.is_null()) f.json()["controller"] = source_;
        return;
    }
    auto it = f.json().find("controller");
    if (it == f.json().end() || it->is_null()) return;
    source_ = *it;
    if (it->is_string()) {
        auto text = Resources::Get().LoadText(it->get<std::string>());
        if (!text) throw std::runtime_error("animator controller not found: " + it->get<std::string>());
        SetController(AnimatorController::Parse(nlohmann::json::parse(*text)));
    } else {
        SetController(AnimatorController::Parse(*it));
    }
}

}  // namespace engine

#pragma once
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ui/AnimatorController.h"

namespace engine {

// Plays the states of an AnimatorController on its node and children: keyed
// properties over time, transitions on int and bool parameters, and clip
// events that call the named method of a receiver on the same node. Stops
// while disabled. The controller is a resource path ("Anim/Window") or
// written inline in the template.
class Animator : public Component {
public:
    float speed = 1;

    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // Jumps to a state at a normalised time.
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& currentState() const { return state_; }
    bool IsInState(const std::string& name) const { return state_ == name; }
    float stateTime() const { return time_; }
    // Nullable: null without a controller.
    const AnimatorController* controller() const { return controller_.get(); }
    void SetController(std::shared_ptr<const AnimatorController> c);

    void Awake() override;
    void Update() override;
    // Advances by `dt` seconds of animation (Update does it with the frame time).
    void Advance(float dt);
    void Fields(engine::Fields& f) override;

private:
    void Enter(const std::string& state, float time);
    void Evaluate();
    void FireEvents(float from, float to, bool includeFrom);
    bool CheckTransitions();
    std::shared_ptr<const AnimatorController> controller_;
    nlohmann::json source_;  // how the template gave it
    std::map<std::string, int> ints_;
    std::map<std::string, bool> bools_;
    std::string state_;
    float time_ = 0;
    bool justEntered_ = false;
};

}  // namespace engine

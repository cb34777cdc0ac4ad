#pragma once
#include <functional>
#include <map>
#include <string>

namespace engine {

// What an animation clip event carries to the method it names.
struct AnimationEvent {
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    float time = 0;
};

// Mixed into a component whose methods animation clips call by name: the
// component binds each such method once (usually in its constructor), and an
// animator on the same node calls it when a clip reaches the event.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // True when a method of that name is bound here (it has run).
    bool InvokeAnimationEvent(const AnimationEvent& e);

protected:
    void BindAnimationEvent(const std::string& functionName, std::function<void(const AnimationEvent&)> method);
    void BindAnimationEvent(const std::string& functionName, std::function<void()> method);

private:
    std::map<std::string, std::function<void(const AnimationEvent&)>> methods_;
};

}  // namespace engine

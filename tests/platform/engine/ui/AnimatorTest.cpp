/*
 * Drives an Animator from a small JSON controller on a window with one child, and steps frames to
 * check clip events, curves and transitions. The controller names its targets by text: curves find
 * the child by path, events find listener methods by the name bound in ClipListener. The same
 * words therefore have to appear in the JSON, the node tree and the bindings.
 */
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ui/AnimationEventReceiver.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Graphic.h"
#include "tests/platform/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

// Records when the clip calls its methods.
class ClipListener : public engine::Component, public engine::AnimationEventReceiver {
public:
    ClipListener() {
        // Stores the runtime's time with the call, so a test can check when the event fired and
        // not only that it did.
        BindAnimationEvent("OpenDone", [this] { calls.push_back({"OpenDone", engine::Runtime::Current().time().time}); });
        BindAnimationEvent("Say", [this](const engine::AnimationEvent& e) { said.push_back(e.stringParameter); });
    }
    struct Call {
        std::string name;
        double at;
    };
    std::vector<Call> calls;
    std::vector<std::string> said;
};
// Registers the type under the name that Window uses in its JSON to create it.
QUEN_REGISTER_COMPONENT(ClipListener, "Test.ClipListener");

nlohmann::json Controller() {
    return nlohmann::json::parse(R"({
      "defaultState": "open",
      "parameters": {"AniState": 0},
      "states": [
        {"name": "open", "length": 0.5,
         "curves": [{"path": "bg", "property": "scale", "keys": [[0, 0], [0.5, 1]]}],
         "events": [{"time": 0.25, "function": "Say", "string": "half"}, {"time": 0.5, "function": "OpenDone"}]},
        {"name": "idle", "length": 1, "loop": true},
        {"name": "close", "length": 0.3, "curves": [{"path": "bg", "property": "alpha", "keys": [[0, 1], [0.3, 0]]}]}
      ],
      "transitions": [
        {"from": "open", "to": "idle", "exitTime": 1},
        {"from": "any", "to": "close", "conditions": [{"param": "AniState", "equals": 1}]}
      ]})");
}

class AnimatorTest : public UiFixture {
protected:
    engine::Node* Window() {
        return Build({{"name", "Window"},
                      {"components", {{{"type", "Animator"}, {"controller", Controller()}}, {{"type", "Test.ClipListener"}}}},
                      {"children", {{{"name", "bg"}, {"components", {{{"type", "Image"}}}}}}}});
    }
};

TEST_F(AnimatorTest, ClipEventCallsTheNamedMethodAtItsTime) {
    engine::Node* w = Window();
    auto* listener = w->GetComponent<ClipListener>();
    Step(29);  // 0.483 s
    EXPECT_TRUE(listener->calls.empty());
    EXPECT_EQ(listener->said, std::vector<std::string>{"half"});
    Step(1);  // 0.5 s
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_NEAR(listener->calls[0].at, 0.5, 1e-4);
    EXPECT_NEAR(w->Find("bg")->localScale().x, 1, 1e-4);
    Step(60);
    EXPECT_EQ(listener->calls.size(), 1u);  // the state does not loop
    EXPECT_TRUE(w->GetComponent<engine::Animator>()->IsInState("idle"));
}

TEST_F(AnimatorTest, IntParameterTakesTheTransitionAndADisabledAnimatorStandsStill) {
    engine::Node* w = Window();
    auto* anim = w->GetComponent<engine::Animator>();
    Step(40);
    anim->SetInteger("AniState", 1);
    // Disabled before any frame has run with the new value, so the transition to close stays
    // pending until the animator is enabled again.
    anim->SetEnabled(false);
    Step(10);
    EXPECT_TRUE(anim->IsInState("idle"));
    anim->SetEnabled(true);
    Step(1);
    EXPECT_TRUE(anim->IsInState("close"));
    // 30 frames are 0.5 s, past the 0.3 s clip, so alpha must rest at its last key.
    Step(30);
    EXPECT_NEAR(w->Find("bg")->GetComponent<engine::Graphic>()->color.a, 0, 1e-4);
}

}  // namespace
}  // namespace ui_test

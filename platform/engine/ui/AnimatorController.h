#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/ui/AnimationEventReceiver.h"

namespace engine {

class Node;

// Our clip format, shared by every animator that uses it (data; the live
// state is in Animator). JSON:
//   {"defaultState": "idle",
//    "parameters": {"AniState": 0, "isPlay": false},
//    "states": [{"name": "idle", "length": 1, "loop": true,
//                "curves": [{"path": "bg", "property": "scale", "keys": [[0, 1], [0.5, 1.1]]}],
//                "events": [{"time": 0.5, "function": "OnHalf", "string": "", "float": 0, "int": 0}]}],
//    "transitions": [{"from": "idle" or "any", "to": "close", "exitTime": 1,
//                     "conditions": [{"param": "AniState", "equals": 1}]}]}
// Properties: posX, posY (anchored position), sizeX, sizeY, scale, scaleX,
// scaleY, rot, alpha (canvas group, else graphic), fillAmount, active.
// Conditions: equals, notEquals, greater, less (ints) or is (bools).
struct AnimatorController {
    struct Key {
        float time = 0, value = 0;
    };
    struct Curve {
        std::string path;
        std::string property;
        std::vector<Key> keys;
        float Evaluate(float t) const;
    };
    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        std::vector<Curve> curves;
        std::vector<AnimationEvent> events;
    };
    struct Condition {
        std::string param;
        enum class Op { Equals, NotEquals, Greater, Less, Is } op = Op::Equals;
        int value = 0;
    };
    struct Transition {
        std::string from;  // "any" for any state
        std::string to;
        float exitTime = -1;  // normalised; -1 none
        std::vector<Condition> conditions;
    };
    std::string defaultState;
    std::map<std::string, int> intParameters;
    std::map<std::string, bool> boolParameters;
    std::vector<State> states;
    std::vector<Transition> transitions;

    // Nullable: null when missing.
    const State* FindState(const std::string& name) const;
    // Throws on malformed JSON.
    static std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& j);
    // Sets one animated property on a node.
    static void ApplyProperty(Node* target, const std::string& property, float value);
};

}  // namespace engine

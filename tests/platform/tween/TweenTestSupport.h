#pragma once
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace tweentest {

// A bare runtime stepped by an exact binary fraction, so times add up exactly.
class TweenTest : public ::testing::Test {
protected:
    static constexpr float kDt = 0.125f;
    enginetest::RuntimeFixture rt;
    std::vector<std::string> events;

    void Run(double seconds) { rt.Step(static_cast<int>(seconds / kDt + 0.5), kDt); }
    engine::Node* MakeNode(const std::string& name = "n") { return engine::Node::Create(name); }
    auto Record(std::string what) {
        return [this, what] { events.push_back(what); };
    }
};

}  // namespace tweentest

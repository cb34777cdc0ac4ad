/*
 * Gives engine tests a runtime they can step frame by frame without the game, and a component that
 * writes down its lifecycle calls. Tests attach Recorder to nodes, call Step and compare the
 * shared list of calls.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "tests/support/GameHarness.h"

namespace enginetest {

// A bare runtime with a fake clock in a temporary data folder.
struct RuntimeFixture {
    // Declared before the runtime, so it is destroyed after it and the data folder outlives its
    // user.
    testing_support::TempDir dir;
    std::unique_ptr<engine::Runtime> runtime;
    RuntimeFixture() {
        engine::RuntimeOptions o;
        o.dataDir = dir.path();
        o.clock = std::make_shared<engine::FakeClock>();
        runtime = std::make_unique<engine::Runtime>(o);
    }
    void Step(int frames = 1, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) runtime->Step(dt);
    }
};

// Records every lifecycle call as "name.Call".
class Recorder : public engine::Component {
public:
    // One list for all recorders, kept between tests; clear it before relying on its contents.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    std::string tag = "r";
    void Awake() override { Calls().push_back(tag + ".Awake"); }
    void OnEnable() override { Calls().push_back(tag + ".OnEnable"); }
    void Start() override { Calls().push_back(tag + ".Start"); }
    void Update() override { Calls().push_back(tag + ".Update"); }
    void LateUpdate() override { Calls().push_back(tag + ".LateUpdate"); }
    void OnDisable() override { Calls().push_back(tag + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(tag + ".OnDestroy"); }
    // Lets templates set the tag and lets node copies carry it over.
    void Fields(engine::Fields& f) override { f("tag", tag); }
};

}  // namespace enginetest

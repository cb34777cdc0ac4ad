/*
 * Gives UI tests a runtime, a root canvas and helpers that build nodes, advance frames and send
 * pointer input. Pointer events are queued and then consumed by a step, so when a helper returns,
 * its input has been through a frame.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/engine/Clock.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Canvas.h"

namespace ui_test {

// A bare runtime with one root canvas of 1080×1920 screen pixels (scale 1),
// stepped with a fixed frame time.
class UiFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.f / 60.f;

    UiFixture() {
        engine::RuntimeOptions o;
        // A fake clock starting at 0 keeps real time out of the tests.
        o.clock = std::make_shared<engine::FakeClock>(0);
        runtime_ = std::make_unique<engine::Runtime>(o);
        canvas_ = engine::Node::Create("CanvasRoot");
        canvas_->AddComponent<engine::Canvas>();
    }

    engine::Runtime& rt() { return *runtime_; }
    engine::Node* canvas() { return canvas_; }
    // Builds template JSON under the canvas.
    engine::Node* Build(const nlohmann::json& tpl) { return engine::Instantiate(tpl, canvas_, "test"); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime_->Step(kDt);
    }
    void Pointer(engine::PointerEvent::Kind kind, engine::Vec2 p, float wheel = 0) {
        // One frame per event: a press and its release never share a frame.
        runtime_->input().Queue({kind, p, wheel});
        Step();
    }
    void Tap(engine::Vec2 p) {
        Pointer(engine::PointerEvent::Kind::Down, p);
        Pointer(engine::PointerEvent::Kind::Up, p);
    }

private:
    std::unique_ptr<engine::Runtime> runtime_;
    // A plain pointer to the node that Build instantiates under; the fixture does not delete it.
    engine::Node* canvas_ = nullptr;
};

}  // namespace ui_test

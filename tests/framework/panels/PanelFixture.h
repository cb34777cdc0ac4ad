#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/panels/PanelController.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "tests/support/GameHarness.h"

namespace panels_test {

// A bare runtime on a fake clock with "CanvasRoot" and its five layers, the
// panel controller initialised, and a journal of the panel events.
class PanelFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.f / 60.f;

    PanelFixture();
    ~PanelFixture() override;

    // Steps whole frames until the game time reaches `seconds`.
    void AdvanceTo(double seconds);
    void Step(int frames = 1);
    double Now() const;
    TZ::PanelController& controller() { return TZ::PanelController::Instance(); }
    // Nullable: the registered panel of that name.
    TZ::PanelBase* Registered(const std::string& name) { return controller().Find(name); }
    engine::Node* Find(const std::string& path) const { return runtime_->Find(path); }
    // Panel components of that name on the root, registered or not.
    int ComponentsNamed(const std::string& name) const;
    float Alpha(const std::string& name);

    std::vector<std::string> journal;

private:
    testing_support::TempDir data_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace panels_test

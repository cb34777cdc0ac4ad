#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/GardenTools.h"
#include "platform/engine/Node.h"
#include "tests/support/GameHarness.h"

namespace uitest {

// The whole game headless (booted, past the start steps) with a fresh
// toolbox and the photo gallery in a temporary folder.
class UiFixture : public ::testing::Test {
protected:
    explicit UiFixture(testing_support::HarnessOptions options = {});
    ~UiFixture() override;

    GardenTools& tools() { return GardenTools::Instance(); }
    testing_support::GameHarness& game() { return *game_; }
    // A plain rect under "CanvasRoot/Canvas", `size` in canvas units; with a
    // colour it shows as a solid image.
    engine::Node* MakeRect(const std::string& name, engine::Vec2 size, const engine::Color* color = nullptr);
    // A component to run timed sequences on.
    engine::Component& RoutineHost();

    testing_support::TempDir gallery;

private:
    std::unique_ptr<testing_support::GameHarness> game_;
    engine::Component* host_ = nullptr;
};

}  // namespace uitest

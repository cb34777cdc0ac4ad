#pragma once
#include <string>
#include <vector>

#include "game/meta/guide/GuideInfo.h"
#include "platform/engine/Math.h"
#include "tests/game/dress/GameFixture.h"

namespace engine {
class Node;
}

namespace guide_test {

// The game booted on its start screen, which stands in for any screen a
// tutorial step points at: a 200 x 100 target button with a GuideID marker
// (and its own "hand" and "effect" children) plus a second button, both
// counting their clicks.
class GuideFixture : public dress_test::GameFixture {
protected:
    static constexpr const char* kHost = "StartPanel";

    testing_support::GameHarness& BootWithTarget(int markerId = 1);
    // Replaces the manager's steps with `rows` (in run order) and starts them.
    void RunSteps(const std::vector<GuideInfo>& rows);
    static GuideInfo Row(int id, int type, std::string panel = kHost);

    void TapAt(engine::Vec2 screen);
    engine::Vec2 Centre(const engine::Node* node) const;
    // Nullable: the guide overlay on the tips layer.
    engine::Node* GuidePanel() const;

    engine::Node* target = nullptr;
    engine::Node* other = nullptr;
    int targetClicks = 0;
    int otherClicks = 0;
};

}  // namespace guide_test

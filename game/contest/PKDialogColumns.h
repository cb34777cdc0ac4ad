#pragma once
#include "platform/engine/Object.h"
#include "platform/tween/Sequence.h"

namespace engine {
class Node;
}

// The two scrolling columns of audience comments on the matching and score
// screens: ten random bubbles each, kept in PKData's two lists while the
// screen lives. Column 1 rises to 1300, jumps to -1300 and comes back to 0;
// column 2 rises from -1300 through 0 to 1300 and starts again with fresh
// comments.
class PKDialogColumns {
public:
    static constexpr int kBubbles = 10;
    static constexpr float kLeg = 10;  // seconds per move
    static constexpr float kTravel = 1300;

    tween::SequencePtr DialogTween;
    tween::SequencePtr DialogTween2;

    void Build(engine::Node* dialogPanel, engine::Node* dialogPanel2);
    // Stops both loops and drops the bubbles from PKData's lists.
    void Kill();

private:
    engine::Ref<engine::Node> panel1_;
    engine::Ref<engine::Node> panel2_;
};

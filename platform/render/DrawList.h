#pragma once
#include <vector>

#include "platform/engine/Drawable.h"

namespace engine {
class Runtime;
}

namespace render {

// One mesh of the frame with the clip rect of the masks around it.
struct DrawCommand {
    engine::Mesh mesh;
    bool clipped = false;
    engine::Rect clip;  // screen pixels, origin bottom-left
};

// Everything a frame draws, bottom first.
struct DrawList {
    std::vector<DrawCommand> commands;
};

// Walks the root canvases in draw order and collects what their drawable
// components emit, with inherited canvas-group alpha and rect-mask clips.
// Subtrees faded to zero alpha or clipped away are skipped.
void BuildDrawList(engine::Runtime& runtime, DrawList& out);

}  // namespace render

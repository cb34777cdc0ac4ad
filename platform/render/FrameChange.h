#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/PixelRect.h"

namespace render {

// The pixels a frame's draw list can change against the last list drawn on
// the same pixels: where commands differ, their old and new bounds. A frame
// whose list lines up with the last one command by command only needs those
// pixels drawn again; the rest are already what it would draw.
class FrameChange {
public:
    // The whole frame when there is no last list of this size or the two do
    // not line up; empty when nothing changed.
    PixelRect Changed(const DrawList& list, int width, int height) const;
    // Keeps the list (and its textures' versions) as the last one drawn.
    void Keep(const DrawList& list, int width, int height);
    void Forget() { kept_ = false; }

private:
    DrawList last_;
    std::vector<uint64_t> versions_;
    int width_ = 0, height_ = 0;
    bool kept_ = false;
};

}  // namespace render

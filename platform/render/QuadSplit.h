#pragma once

namespace render {

// Whether indices idx[0..5] are the two triangles of the quad of vertices
// base..base+3 as the UI (0 1 2, 2 3 0) or the skeleton (0 1 2, 0 2 3) lists
// them: for an upright quad both cover the same pixels.
inline bool SplitsQuad(const int* idx, int base) {
    static constexpr int kUi[6] = {0, 1, 2, 2, 3, 0}, kSkeleton[6] = {0, 1, 2, 0, 2, 3};
    bool ui = true, skeleton = true;
    for (int k = 0; k < 6; ++k) {
        ui &= idx[k] == base + kUi[k];
        skeleton &= idx[k] == base + kSkeleton[k];
    }
    return ui || skeleton;
}

}  // namespace render

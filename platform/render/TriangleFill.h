#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Drawable.h"
#include "platform/render/PixelRect.h"
#include "platform/render/TexturePixels.h"

namespace render {

// Whether FillTriangles can draw the mesh: a list of whole triangles over
// its own vertices, all of one colour, within reach of the fixed-point maths.
bool FillsTriangles(const engine::Mesh& mesh);

// Draws the mesh's triangles into the target within `clip`: pixel centres
// inside a triangle (an edge shared by two triangles belongs to one only, so
// nothing is blended twice), texture coordinates interpolated straight
// across, nearest texel, modulated by the premultiplied `mod` and blended
// over what is there. `row` is scratch space kept between calls.
void FillTriangles(const PixelTarget& target, const engine::Mesh& mesh, const TexturePixels* tex, uint32_t mod, PixelRect clip,
                   std::vector<uint32_t>& row);

}  // namespace render

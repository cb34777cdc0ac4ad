/*
 * Computes an attachment's four corners in bone space and the texture coordinates that go with
 * them, in the same order.
 */
#include "platform/skeleton/Attachment.h"

namespace skeleton {

void Attachment::Build() {
    engine::Affine place = engine::Affine::TRS({x, y}, rotation, {1, 1});
    float hw = width * 0.5f, hh = height * 0.5f;
    corners = {place.Apply({-hw, -hh}), place.Apply({-hw, hh}), place.Apply({hw, hh}), place.Apply({hw, -hh})};
    uvs = {engine::Vec2{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    // Without a usable texture the coordinates keep covering the full 0 to 1 range, and no size of
    // 0 is divided by.
    if (!sprite || !sprite->texture || sprite->texture->width <= 0 || sprite->texture->height <= 0) return;
    const auto& r = sprite->rect;
    float tw = static_cast<float>(sprite->texture->width), th = static_cast<float>(sprite->texture->height);
    // A rect at x 64, 32 wide, on a 256 wide page gives u from 0.25 to 0.375.
    float u0 = r.x / tw, u1 = (r.x + r.w) / tw, v0 = r.y / th, v1 = (r.y + r.h) / th;
    uvs = {engine::Vec2{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
}

}  // namespace skeleton

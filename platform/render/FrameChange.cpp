/*
 * Works out which part of a frame has to be drawn again by comparing its draw list with the one
 * stored by Keep. Commands are paired by position, and each pair that differs adds its old and new
 * bounds to one growing rectangle. Keep has to follow the drawing of a list, because Changed
 * measures against whatever was stored last.
 */
#include "platform/render/FrameChange.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

bool SameVertex(const engine::Vertex& a, const engine::Vertex& b) { return a.position == b.position && a.uv == b.uv && a.color == b.color; }

bool SameHole(const engine::MeshHole& a, const engine::MeshHole& b) {
    return a.shape == b.shape && a.center == b.center && a.halfSize == b.halfSize && a.radius == b.radius;
}

bool SameCommand(const DrawCommand& a, uint64_t aVersion, const DrawCommand& b) {
    // Both lists may point at the same texture object, whose version moves on for both at once, so
    // the old version comes from the number saved by Keep.
    if (a.mesh.texture != b.mesh.texture || (b.mesh.texture && b.mesh.texture->version != aVersion)) return false;
    if (a.mesh.material != b.mesh.material || a.mesh.indices != b.mesh.indices || a.clipped != b.clipped) return false;
    // The clip rectangle counts only when clipping is on; a leftover value in an unclipped command
    // is no difference.
    if (a.clipped && !(a.clip == b.clip)) return false;
    if (a.mesh.material == "hole" && !SameHole(a.mesh.hole, b.mesh.hole)) return false;
    return std::equal(a.mesh.vertices.begin(), a.mesh.vertices.end(), b.mesh.vertices.begin(), b.mesh.vertices.end(), SameVertex);
}

// The pixels the command's vertices span, a pixel wider all round for the
// way quads are cut to whole pixels.
PixelRect Bounds(const DrawCommand& cmd, int height) {
    const auto& v = cmd.mesh.vertices;
    if (v.empty()) return {};
    float x0 = v.front().position.x, x1 = x0, y0 = v.front().position.y, y1 = y0;
    for (const auto& p : v) {
        x0 = std::min(x0, p.position.x);
        x1 = std::max(x1, p.position.x);
        y0 = std::min(y0, p.position.y);
        y1 = std::max(y1, p.position.y);
    }
    // Infinite coordinates cannot be cast to int, so the command claims a huge block that Changed
    // later trims to the frame.
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return {-1, -1, 1 << 20, 1 << 20};
    const float h = static_cast<float>(height);
    // Rows count from the top while y grows upwards, so the highest y gives the first row. At
    // height 600, y from 100.5 to 200 gives rows 399 to 501, margin included.
    return {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(h - y1)) - 1, static_cast<int>(std::ceil(x1)) + 1,
            static_cast<int>(std::ceil(h - y0)) + 1};
}

PixelRect Union(PixelRect a, PixelRect b) {
    // An empty rectangle must not take part, or its zeros would stretch the result to the top-left
    // corner.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

PixelRect FrameChange::Changed(const DrawList& list, int width, int height) const {
    const PixelRect all{0, 0, width, height};
    if (!kept_ || width != width_ || height != height_ || list.commands.size() != last_.commands.size()) return all;
    PixelRect changed;
    for (size_t i = 0; i < list.commands.size(); ++i)
        if (!SameCommand(last_.commands[i], versions_[i], list.commands[i]))
            changed = Union(changed, Union(Bounds(last_.commands[i], height), Bounds(list.commands[i], height)));
    // Bounds ignore clips and may reach outside the frame, so the sum is cut to it here.
    return changed.empty() ? PixelRect{} : changed.Intersect(all);
}

void FrameChange::Keep(const DrawList& list, int width, int height) {
    last_ = list;
    versions_.clear();
    for (const auto& cmd : list.commands) versions_.push_back(cmd.mesh.texture ? cmd.mesh.texture->version : 0);
    width_ = width;
    height_ = height;
    kept_ = true;
}

}  // namespace render

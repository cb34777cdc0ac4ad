#include "platform/render/TriangleFill.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/PixelBlend.h"

namespace render {
namespace {

// Sub-pixel steps per pixel; positions are rounded to them so that the
// inside tests are exact and neighbouring triangles neither gap nor overlap.
constexpr int64_t kSub = 256;
constexpr int64_t kHalf = kSub / 2;
constexpr float kReach = 65536.f;  // pixels; keeps every product in 64 bits
constexpr double kUnit = 65536.0;  // texel coordinates' fixed point

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

struct Point {
    int64_t x, y;  // sub-pixels, rows from the top
    engine::Vec2 uv;
};

// e(r) = (q - p) × (r - p) as a·x + b·y + c: positive on the inner side of
// p→q for a triangle turning that way. Points on the edge count only when
// the edge is one the triangle owns; its neighbour sees it reversed.
struct Edge {
    int64_t a, b, c, bias;
    Edge(const Point& p, const Point& q) {
        int64_t dx = q.x - p.x, dy = q.y - p.y;
        a = -dy;
        b = dx;
        c = dy * p.x - dx * p.y;
        bias = (dy > 0 || (dy == 0 && dx < 0)) ? 0 : -1;
    }
    int64_t At(const Point& r) const { return a * r.x + b * r.y + c; }
    // Narrows [lo, hi] to the pixels of row centre `cy` on the inner side.
    void Limit(int64_t cy, int64_t& lo, int64_t& hi) const {
        int64_t k = -(b * cy + c + bias);  // inside: a·cx >= k
        if (a > 0) lo = std::max(lo, CeilDiv(CeilDiv(k, a) - kHalf, kSub));
        else if (a < 0) hi = std::min(hi, FloorDiv(FloorDiv(k, a) - kHalf, kSub));
        else if (k > 0) hi = lo - 1;
    }
};

Point ToPoint(const engine::Vertex& v, int screenHeight) {
    return {std::llround(static_cast<double>(v.position.x) * kSub),
            std::llround((static_cast<double>(screenHeight) - v.position.y) * kSub), v.uv};
}

void FillTriangle(const PixelTarget& target, Point p0, Point p1, Point p2, const TexturePixels* tex, uint32_t mod, PixelRect clip,
                  std::vector<uint32_t>& row) {
    int64_t area = Edge(p0, p1).At(p2);
    if (area == 0) return;
    if (area < 0) {
        std::swap(p1, p2);
        area = -area;
    }
    const Edge e01(p0, p1), e12(p1, p2), e20(p2, p0);
    const int64_t top = std::min({p0.y, p1.y, p2.y}), bottom = std::max({p0.y, p1.y, p2.y});
    const int64_t left = std::min({p0.x, p1.x, p2.x}), right = std::max({p0.x, p1.x, p2.x});
    const int y0 = static_cast<int>(std::max<int64_t>(clip.y0, CeilDiv(top - kHalf, kSub)));
    const int y1 = static_cast<int>(std::min<int64_t>(clip.y1 - 1, FloorDiv(bottom - kHalf, kSub)));
    const int64_t xMin = std::max<int64_t>(clip.x0, CeilDiv(left - kHalf, kSub));
    const int64_t xMax = std::min<int64_t>(clip.x1 - 1, FloorDiv(right - kHalf, kSub));

    // Texel coordinates as planes over sub-pixel centres: each vertex's
    // coordinate weighted by the opposite edge, over the area.
    double ux = 0, uy = 0, u0 = 0, vx = 0, vy = 0, v0 = 0;
    if (tex) {
        const double su = tex->width / static_cast<double>(area), sv = tex->height / static_cast<double>(area);
        auto plane = [&](float c0, float c1, float c2, double s, double& px, double& py, double& pc) {
            px = (c0 * static_cast<double>(e12.a) + c1 * static_cast<double>(e20.a) + c2 * static_cast<double>(e01.a)) * s;
            py = (c0 * static_cast<double>(e12.b) + c1 * static_cast<double>(e20.b) + c2 * static_cast<double>(e01.b)) * s;
            pc = (c0 * static_cast<double>(e12.c) + c1 * static_cast<double>(e20.c) + c2 * static_cast<double>(e01.c)) * s;
        };
        plane(p0.uv.x, p1.uv.x, p2.uv.x, su, ux, uy, u0);
        plane(p0.uv.y, p1.uv.y, p2.uv.y, sv, vx, vy, v0);
    }
    const int64_t maxU = tex ? tex->width - 1 : 0, maxV = tex ? tex->height - 1 : 0;

    for (int y = y0; y <= y1; ++y) {
        const int64_t cy = y * kSub + kHalf;
        int64_t lo = xMin, hi = xMax;
        e01.Limit(cy, lo, hi);
        e12.Limit(cy, lo, hi);
        e20.Limit(cy, lo, hi);
        if (lo > hi) continue;
        const int n = static_cast<int>(hi - lo + 1);
        uint32_t* dst = target.Row(y) + lo;
        if (!tex) {
            FillRow(dst, n, mod);
            continue;
        }
        row.resize(n);
        // Texel coordinates in 16.16 fixed point along the row, from the
        // row's first pixel whatever the clip, so a clip never moves a texel.
        const int64_t du = std::llround(ux * kSub * kUnit), dv = std::llround(vx * kSub * kUnit);
        int64_t u = std::llround((ux * kHalf + uy * cy + u0) * kUnit) + lo * du;
        int64_t v = std::llround((vx * kHalf + vy * cy + v0) * kUnit) + lo * dv;
        for (int i = 0; i < n; ++i, u += du, v += dv) {
            const int64_t tx = std::clamp<int64_t>(u >> 16, 0, maxU), ty = std::clamp<int64_t>(v >> 16, 0, maxV);
            row[i] = tex->argb[static_cast<size_t>(ty) * tex->width + static_cast<size_t>(tx)];
        }
        // Clear texels at the ends leave the frame as it is.
        int i0 = 0, i1 = n;
        while (i0 < i1 && !(row[i0] >> 24)) ++i0;
        while (i1 > i0 && !(row[i1 - 1] >> 24)) --i1;
        if (i0 < i1) BlendTexels(dst + i0, i1 - i0, row.data() + i0, mod, tex->opaque);
    }
}

}  // namespace

bool FillsTriangles(const engine::Mesh& mesh) {
    const auto& v = mesh.vertices;
    const auto& idx = mesh.indices;
    if (v.empty() || idx.empty() || idx.size() % 3 != 0) return false;
    for (int i : idx)
        if (i < 0 || static_cast<size_t>(i) >= v.size()) return false;
    for (const auto& x : v) {
        if (!(x.color == v.front().color)) return false;
        if (!(std::fabs(x.position.x) < kReach && std::fabs(x.position.y) < kReach)) return false;
    }
    return true;
}

void FillTriangles(const PixelTarget& target, const engine::Mesh& mesh, const TexturePixels* tex, uint32_t mod, PixelRect clip,
                   std::vector<uint32_t>& row) {
    if (!(mod >> 24) || clip.empty()) return;
    const auto& v = mesh.vertices;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        FillTriangle(target, ToPoint(v[mesh.indices[i]], target.height), ToPoint(v[mesh.indices[i + 1]], target.height),
                     ToPoint(v[mesh.indices[i + 2]], target.height), tex, mod, clip, row);
}

}  // namespace render

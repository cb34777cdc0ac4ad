/*
 * Turns draw commands into SDL calls in list order. DrawOne sets the command's clip, then sends
 * the "hole" material to DrawHole and the rest to DrawMesh, which tries a plain blit through
 * DrawAsRect and falls back to triangles. Begin has to run first: it stores the screen height that
 * flips y and brings the remembered clip in line with SDL's. The vertex buffer is scratch space,
 * refilled for each mesh drawn as triangles.
 */
#include "platform/render/SdlDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/PixelFormat.h"
#include "platform/render/PixelRect.h"
#include "platform/render/QuadSplit.h"

namespace render {
namespace {

Uint8 Byte(float f) { return ColorByte(f); }

// Rects that do not meet give zero size, never a negative one: x spans 0..10 and 20..30 give x 20,
// width 0.
engine::Rect Intersect(engine::Rect a, engine::Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}
SdlDrawer::~SdlDrawer() = default;

// Flips y for SDL's top-left origin: on a screen 720 high, y 700 becomes 20.
void SdlDrawer::AddVertex(engine::Vec2 p, engine::Vec2 uv, engine::Color c, bool grey) {
    if (grey) c = GreyColor(c);
    SDL_Vertex v;
    v.position = {p.x, static_cast<float>(screenHeight_) - p.y};
    v.color = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    v.tex_coord = {uv.x, uv.y};
    vertices_.push_back(v);
}

void SdlDrawer::SetClip(bool clipped, engine::Rect clip) {
    // Skips the SDL call when nothing changes; while clipping is off the rect itself does not
    // matter.
    if (clipped == clipOn_ && (!clipped || clip == clip_)) return;
    clipOn_ = clipped;
    clip_ = clip;
    if (!clipped) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // An empty clip must still clip everything.
    PixelRect p = ClipPixels(clip, screenHeight_);
    SDL_Rect r{p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0};
    if (p.empty()) r = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlDrawer::Draw(const DrawList& list, int screenWidth, int screenHeight, engine::Color bg) {
    Begin(screenWidth, screenHeight);
    Clear(bg);
    for (const auto& cmd : list.commands) DrawOne(cmd);
    End();
}

void SdlDrawer::Begin(int screenWidth, int screenHeight) {
    screenHeight_ = screenHeight;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Reset together with SDL's own clip, or SetClip would compare against a stale state and skip
    // a call it needs.
    clipOn_ = false;
    // Lets the drawing code work in screen pixels: a 1280 wide screen on a 2560 wide output is
    // scaled by 2. A zero size keeps scale 1 instead of dividing by zero.
    SDL_RenderSetScale(renderer_, screenWidth > 0 ? static_cast<float>(ow) / screenWidth : 1.f,
                       screenHeight > 0 ? static_cast<float>(oh) / screenHeight : 1.f);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlDrawer::Clear(engine::Color bg) {
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlDrawer::DrawOne(const DrawCommand& cmd) {
    SetClip(cmd.clipped, cmd.clip);
    if (cmd.mesh.material == "hole") DrawHole(cmd.mesh, cmd);
    else DrawMesh(cmd.mesh);
}

void SdlDrawer::End() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    if (++frames_ % 120 == 0) textures_.Purge();
}

// True means the mesh is finished with, even when its source rounds to no texels and nothing is
// drawn. False comes before any SDL state is touched, so DrawMesh can start afresh.
bool SdlDrawer::DrawAsRect(const engine::Mesh& mesh, SDL_Texture* tex, bool grey) {
    // Most meshes are upright quads of one colour: a blit is far cheaper
    // than rasterising two triangles, above all in the software renderer.
    const auto& v = mesh.vertices;
    if (v.size() != 4 || mesh.indices.size() != 6 || !SplitsQuad(mesh.indices.data(), 0)) return false;
    // Corners must run bottom left, top left, top right, bottom right, with y up; the rects below
    // rely on that order.
    if (v[0].position.x != v[1].position.x || v[2].position.x != v[3].position.x || v[0].position.y != v[3].position.y ||
        v[1].position.y != v[2].position.y || v[0].position.x > v[2].position.x || v[0].position.y > v[1].position.y)
        return false;
    // A fill or blit takes one colour for the whole rect, so gradients go to the triangles.
    if (!(v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color)) return false;
    if (v[0].uv.x != v[1].uv.x || v[2].uv.x != v[3].uv.x || v[0].uv.y != v[3].uv.y || v[1].uv.y != v[2].uv.y) return false;
    engine::Color c = grey ? GreyColor(v[0].color) : v[0].color;
    // SDL's rect hangs from its top edge, hence v[1]: with screen height 720 and y from 650 to
    // 700, it starts at 20 and is 50 high.
    SDL_FRect dst{v[0].position.x, static_cast<float>(screenHeight_) - v[1].position.y, v[2].position.x - v[0].position.x,
                  v[1].position.y - v[0].position.y};
    if (!tex) {
        SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    if (v[0].uv.x > v[2].uv.x || v[1].uv.y > v[0].uv.y) return false;  // mirrored: leave it to the geometry path
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // v[1] holds the smallest u and v. Rounded to whole texels: u 0.25 to 0.5 of a 256 wide
    // texture gives x 64, width 64.
    SDL_Rect src{static_cast<int>(std::lround(v[1].uv.x * tw)), static_cast<int>(std::lround(v[1].uv.y * th)),
                 static_cast<int>(std::lround((v[2].uv.x - v[1].uv.x) * tw)), static_cast<int>(std::lround((v[0].uv.y - v[1].uv.y) * th))};
    if (src.w <= 0 || src.h <= 0) return true;
    SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(tex, Byte(c.a));
    SDL_RenderCopyF(renderer_, tex, &src, &dst);
    return true;
}

void SdlDrawer::DrawMesh(const engine::Mesh& mesh) {
    bool grey = mesh.material == "grey";
    SDL_Texture* tex = mesh.texture ? textures_.Get(mesh.texture, grey) : nullptr;
    // Without this, a texture that could not be made would be drawn as a solid quad.
    if (mesh.texture && !tex) return;
    if (DrawAsRect(mesh, tex, grey)) return;
    if (tex) {
        // DrawAsRect leaves its last colour on the cached texture; here the colour travels in the
        // vertices instead.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    vertices_.clear();
    for (const auto& v : mesh.vertices) AddVertex(v.position, v.uv, v.color, grey);
    // With no indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()),
                       mesh.indices.empty() ? nullptr : mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

// Needs at least one vertex; the first one's colour serves the whole layer.
void SdlDrawer::DrawHole(const engine::Mesh& mesh, const DrawCommand& cmd) {
    // The dim layer covers the mesh's bounds, less the hole.
    engine::Vec2 lo = mesh.vertices.front().position, hi = lo;
    for (const auto& v : mesh.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    engine::Rect bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // The ring below reaches past the mesh, so the clip is what trims it to the bounds.
    SetClip(true, cmd.clipped ? Intersect(cmd.clip, bounds) : bounds);
    engine::Color c = mesh.vertices.front().color;
    const engine::MeshHole& h = mesh.hole;
    vertices_.clear();
    std::vector<int> idx;
    auto quad = [&](engine::Vec2 a, engine::Vec2 b, engine::Vec2 d, engine::Vec2 e) {
        int base = static_cast<int>(vertices_.size());
        for (auto p : {a, b, d, e}) AddVertex(p, {0, 0}, c, false);
        for (int k : {0, 1, 2, 2, 3, 0}) idx.push_back(base + k);
    };
    if (h.shape == engine::MeshHole::Shape::Rect) {
        // Clamping keeps the strips from turning inside out: with bounds 0..100, a hole from 70 to
        // 110 ends at 100 and the right strip has no width.
        float hx0 = std::clamp(h.center.x - h.halfSize.x, lo.x, hi.x), hx1 = std::clamp(h.center.x + h.halfSize.x, lo.x, hi.x);
        float hy0 = std::clamp(h.center.y - h.halfSize.y, lo.y, hi.y), hy1 = std::clamp(h.center.y + h.halfSize.y, lo.y, hi.y);
        // Strips below, above, left and right of the hole. They share edges but do not overlap, so
        // a translucent colour is not blended twice.
        quad({lo.x, lo.y}, {lo.x, hy0}, {hi.x, hy0}, {hi.x, lo.y});
        quad({lo.x, hy1}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, hy1});
        quad({lo.x, hy0}, {lo.x, hy1}, {hx0, hy1}, {hx0, hy0});
        quad({hx1, hy0}, {hx1, hy1}, {hi.x, hy1}, {hi.x, hy0});
    } else {
        // A ring from the circle out to a square around everything; the
        // square's corners are steps of the ring, so its edges stay straight.
        float reach = 0;
        for (auto p : {lo, hi, engine::Vec2{lo.x, hi.y}, engine::Vec2{hi.x, lo.y}})
            reach = std::max(reach, (p - h.center).Length());
        // Half the square's side, kept larger than the radius. A hole of radius 20 centred in 100
        // by 100 bounds has reach 70.7, so outer is about 107.
        float outer = std::max(reach, h.radius) * 1.5f + 1;
        constexpr int kSteps = 96;
        for (int i = 0; i < kSteps; ++i) {
            // Starts at 45 degrees in steps of 3.75, so steps 0, 24, 48 and 72 land on the
            // square's corners.
            float a0 = 0.785398f + 6.2831853f * i / kSteps, a1 = 0.785398f + 6.2831853f * (i + 1) / kSteps;
            auto onCircle = [&](float a) { return h.center + engine::Vec2{std::cos(a), std::sin(a)} * h.radius; };
            auto onSquare = [&](float a) {
                // Dividing by the larger component pushes the direction out to a square: at 45
                // degrees both become 1, a corner.
                float cs = std::cos(a), sn = std::sin(a), k = std::max(std::fabs(cs), std::fabs(sn));
                return h.center + engine::Vec2{cs / k, sn / k} * outer;
            };
            quad(onCircle(a0), onSquare(a0), onSquare(a1), onCircle(a1));
        }
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

}  // namespace render

/*
 * Builds the mesh of a sprite or plain colour over a node's rect and reports the sprite's size to
 * the layout. Drawing and measuring reach the picture through sprite(), which on first use loads a
 * name that Fields left waiting. PopulateMesh fits the rect with DrawRect, takes texture
 * coordinates from SpriteUv and, for a partial fill, cuts both by the same share or hands them to
 * AddRadial.
 */
#include "platform/engine/ui/Image.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/EnumField.h"
#include "platform/engine/ui/SpriteLookup.h"

namespace engine {

QUEN_REGISTER_COMPONENT(Image, "Image");

// Swapping the name out first leaves the pending name empty, so sprite() does not come back here
// even when the lookup gives null. The two fields changed are mutable because const drawing and
// measuring code gets here.
void Image::LoadPendingSprite() const {
    std::string name;
    name.swap(pendingSprite_);
    sprite_ = LookupSprite(name);
}

// Turns the sprite's pixel rect into shares of the texture's size: x 64 in a texture 256 wide
// gives 0.25. The early return also keeps a texture without a size from causing a division by
// zero.
Rect Image::SpriteUv() const {
    const SpritePtr& pic = sprite();
    if (!pic || !pic->texture || pic->texture->width <= 0 || pic->texture->height <= 0) return {0, 0, 1, 1};
    float tw = static_cast<float>(pic->texture->width), th = static_cast<float>(pic->texture->height);
    return {pic->rect.x / tw, pic->rect.y / th, pic->rect.w / tw, pic->rect.h / th};
}

Rect Image::DrawRect() const {
    const SpritePtr& pic = sprite();
    Rect r = node()->rect();
    if (!preserveAspect || !pic || pic->rect.w <= 0 || pic->rect.h <= 0 || r.w <= 0 || r.h <= 0) return r;
    float aspect = pic->rect.w / pic->rect.h;
    Vec2 pivot = node()->rectTransform().pivot;
    // The rect is wider than the picture, so the width shrinks and the pivot shares out the spare
    // room: a square picture in 200 by 100 becomes 100 wide and, with pivot 0.5, moves right by
    // 50.
    if (r.w / r.h > aspect) {
        float w = r.h * aspect;
        r.x += (r.w - w) * pivot.x;
        r.w = w;
    } else {
        float h = r.w / aspect;
        r.y += (r.h - h) * pivot.y;
        r.h = h;
    }
    return r;
}

void Image::PopulateMesh(Mesh& mesh) {
    mesh.texture = sprite() ? sprite()->texture : nullptr;
    Rect r = DrawRect();
    Rect uv = SpriteUv();
    Color c = vertexColor();
    if (type != Type::Filled || fillAmount_ >= 1.f) {
        AddQuad(mesh, r, uv, c);
        return;
    }
    // Stopping here also keeps AddRadial from dividing by a zero sweep.
    if (fillAmount_ <= 0.f) return;
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.w * fillAmount_, uw = uv.w * fillAmount_;
        if (fillOrigin == 1) AddQuad(mesh, {r.x + r.w - w, r.y, w, r.h}, {uv.x + uv.w - uw, uv.y, uw, uv.h}, c);
        else AddQuad(mesh, {r.x, r.y, w, r.h}, {uv.x, uv.y, uw, uv.h}, c);
    } else if (fillMethod == FillMethod::Vertical) {
        // uv y runs from the top, rect y from the bottom.
        float h = r.h * fillAmount_, uh = uv.h * fillAmount_;
        // Filled from the top, the piece starts at uv.y. Filled from the bottom at 0.25, it starts
        // three quarters of the way down the picture.
        if (fillOrigin == 1) AddQuad(mesh, {r.x, r.y + r.h - h, r.w, h}, {uv.x, uv.y, uv.w, uh}, c);
        else AddQuad(mesh, {r.x, r.y, r.w, h}, {uv.x, uv.y + uv.h - uh, uv.w, uh}, c);
    } else {
        AddRadial(mesh, r, uv, c);
    }
}

void Image::AddRadial(Mesh& mesh, Rect r, Rect uv, Color c) const {
    // A fan from the centre; each edge point lies on the rect's border, so the
    // sweep is exact at the corners when they are steps of the fan.
    constexpr float kPi = 3.14159265358979f;
    float startAngle[] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    float a0 = startAngle[std::clamp(fillOrigin, 0, 3)];
    float sweep = 2 * kPi * fillAmount_ * (fillClockwise ? -1.f : 1.f);
    Vec2 centre = r.center();
    // Scales the direction until its larger part is 1, which puts it on a square, then stretches
    // that to the rect. At 45 degrees both parts become 1: the rect's corner, whatever its
    // proportions.
    auto border = [&](float a) {
        float cs = std::cos(a), sn = std::sin(a);
        float k = std::max(std::fabs(cs), std::fabs(sn));
        return Vec2{centre.x + cs / k * r.w * 0.5f, centre.y + sn / k * r.h * 0.5f};
    };
    auto toUv = [&](Vec2 p) {
        float u = r.w > 0 ? (p.x - r.x) / r.w : 0, v = r.h > 0 ? (p.y - r.y) / r.h : 0;
        return Vec2{uv.x + u * uv.w, uv.y + (1 - v) * uv.h};
    };
    std::vector<float> angles{a0};
    // Without a point at a passed corner, a triangle would cut straight across it. Dividing by the
    // signed sweep makes t run from 0 to 1 in both directions. From the top, clockwise at 0.25, a0
    // is 90 degrees and the sweep -90, so the corner at 45 gets t 0.5 and is kept, while the one
    // at 135 gets -0.5.
    for (int k = -8; k <= 8; ++k) {  // corners within the sweep
        float corner = kPi / 4 + k * kPi / 2;
        float t = (corner - a0) / sweep;
        if (t > 0 && t < 1) angles.push_back(corner);
    }
    angles.push_back(a0 + sweep);
    // Corners were found by rising angle, which is backwards for a clockwise sweep. The first and
    // last angles are already in place and stay out of the sort.
    std::sort(angles.begin() + 1, angles.end() - 1, [&](float x, float y) { return (x - a0) / sweep < (y - a0) / sweep; });
    int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({centre, toUv(centre), c});
    for (float a : angles) {
        Vec2 p = border(a);
        mesh.vertices.push_back({p, toUv(p), c});
    }
    // The centre is vertex base and the first angle base + 1, so three angles give two triangles.
    for (size_t i = 1; i + 1 < angles.size() + 1; ++i) {
        mesh.indices.push_back(base);
        mesh.indices.push_back(base + static_cast<int>(i));
        mesh.indices.push_back(base + static_cast<int>(i) + 1);
    }
}

void Image::SetNativeSize() {
    const SpritePtr& pic = sprite();
    if (!pic) return;
    float ppu = pic->pixelsPerUnit > 0 ? pic->pixelsPerUnit : 1;
    auto& rt = node()->rectTransform();
    // With both anchors at one point, sizeDelta is the whole size and not an addition to a
    // stretched span.
    rt.anchorMax = rt.anchorMin;
    rt.sizeDelta = {pic->rect.w / ppu, pic->rect.h / ppu};
}

float Image::preferredWidth() const {
    const SpritePtr& pic = sprite();
    if (!pic) return 0;
    return pic->rect.w / (pic->pixelsPerUnit > 0 ? pic->pixelsPerUnit : 1);
}

float Image::preferredHeight() const {
    const SpritePtr& pic = sprite();
    if (!pic) return 0;
    return pic->rect.h / (pic->pixelsPerUnit > 0 ? pic->pixelsPerUnit : 1);
}

void Image::Fields(engine::Fields& f) {
    Graphic::Fields(f);
    if (f.loading()) {
        auto it = f.json().find("sprite");
        if (it != f.json().end() && it->is_string()) {
            std::string name = it->get<std::string>();
            pendingSprite_.clear();
            sprite_ = nullptr;
            // A missing or broken picture is looked up now, so it is logged
            // with its template even when never shown.
            if (SpriteCanWait(name)) pendingSprite_ = std::move(name);
            else sprite_ = LookupSprite(name);
        }
    } else if (!pendingSprite_.empty()) {
        // Saving writes the waiting name as it is, so it does not force the picture to load.
        f.json()["sprite"] = pendingSprite_;
    } else if (sprite_ && !sprite_->name.empty()) {
        f.json()["sprite"] = sprite_->name;
    }
    EnumField(f, "imageType", type, std::array{"Simple", "Sliced", "Tiled", "Filled"});
    EnumField(f, "fillMethod", fillMethod, std::array{"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
    f("fillOrigin", fillOrigin);
    f("fillClockwise", fillClockwise);
    f("preserveAspect", preserveAspect);
    f("fillAmount", fillAmount_);
    // The field is filled straight from the data, past SetFillAmount, so the range is enforced
    // here.
    fillAmount_ = Clamp01(fillAmount_);
}

}  // namespace engine

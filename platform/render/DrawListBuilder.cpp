/*
 * Flattens the node tree into a list of meshes, depth first, so a node lies under its children and
 * earlier siblings under later ones. Visit hands alpha down as an argument but keeps the clip in
 * members, because AddMesh stamps the current clip on each mesh that a Draw call emits.
 */
#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/render/DrawList.h"

namespace render {
namespace {

class Builder final : public engine::DrawSink {
public:
    explicit Builder(DrawList& out) : out_(out) {}

    void AddMesh(engine::Mesh mesh) override {
        if (mesh.vertices.empty()) return;
        out_.commands.push_back({std::move(mesh), clipped_, clip_});
    }

    void Visit(engine::Node* n, float alpha) {
        if (!n->activeSelf() || n->destroyQueued()) return;
        // Restored on the way out, so a mask clips its own node and subtree but not the siblings
        // after it.
        const bool wasClipped = clipped_;
        const engine::Rect wasClip = clip_;
        // Groups and masks are read before anything draws, so they affect the node's drawables
        // whatever the component order.
        for (auto& c : n->components()) {
            if (!c->enabled() || c->destroyQueued()) continue;
            if (auto* g = dynamic_cast<engine::CanvasGroup*>(c.get()))
                alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
            else if (auto* m = dynamic_cast<engine::RectMask2D*>(c.get())) Intersect(m->worldClipRect());
        }
        if (alpha > 0.f && (!clipped_ || (clip_.w > 0 && clip_.h > 0))) {
            for (auto& c : n->components()) {
                if (!c->enabled() || c->destroyQueued()) continue;
                if (auto* d = dynamic_cast<engine::Drawable*>(c.get())) d->Draw(*this, alpha);
            }
            for (size_t i = 0; i < n->childCount(); ++i) Visit(n->child(i), alpha);
        }
        clipped_ = wasClipped;
        clip_ = wasClip;
    }

private:
    void Intersect(engine::Rect r) {
        if (!clipped_) {
            clip_ = r;
            clipped_ = true;
            return;
        }
        // {0, 0, 100, 100} with {60, 20, 80, 50} leaves {60, 20, 40, 50}. Rects that do not
        // overlap clamp to zero size, which Visit takes as nothing to draw.
        float x0 = std::max(clip_.x, r.x), y0 = std::max(clip_.y, r.y);
        float x1 = std::min(clip_.x + clip_.w, r.x + r.w), y1 = std::min(clip_.y + clip_.h, r.y + r.h);
        clip_ = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }

    DrawList& out_;
    // clip_ has meaning only while this is set.
    bool clipped_ = false;
    engine::Rect clip_;
};

}  // namespace

void BuildDrawList(engine::Runtime&, DrawList& out) {
    out.commands.clear();
    // One builder serves all canvases, since each Visit leaves the clip as it found it.
    Builder builder(out);
    for (engine::Canvas* canvas : engine::Canvas::RootCanvases()) {
        engine::Node* n = canvas->node();
        // Groups above the canvas still fade it.
        float alpha = n->parent() ? engine::CanvasGroup::InheritedAlpha(n->parent()) : 1.f;
        builder.Visit(n, alpha);
    }
}

}  // namespace render

/*
 * Builds a widget's mesh in local space, passes it through the node's mesh modifiers, moves it to
 * world space and hands it to the sink. Subclasses replace the geometry step, while fading and
 * materials stay shared here. Hit testing is separate from drawing: it checks the rect, then asks
 * the filters up the parent chain.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/Node.h"
#include "platform/engine/events/RaycastFilter.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/MeshModifier.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace engine {

void Graphic::AddQuad(Mesh& mesh, Rect r, Rect uv, Color c) {
    // Indices are offset by the vertices already present, so several quads can share a mesh: a
    // second quad uses 4, 5, 6 and 6, 7, 4.
    int base = static_cast<int>(mesh.vertices.size());
    // uv: x, y from the top, w, h.
    mesh.vertices.push_back({{r.x, r.y}, {uv.x, uv.y + uv.h}, c});
    mesh.vertices.push_back({{r.x, r.y + r.h}, {uv.x, uv.y}, c});
    mesh.vertices.push_back({{r.x + r.w, r.y + r.h}, {uv.x + uv.w, uv.y}, c});
    mesh.vertices.push_back({{r.x + r.w, r.y}, {uv.x + uv.w, uv.y + uv.h}, c});
    for (int i : {0, 1, 2, 2, 3, 0}) mesh.indices.push_back(base + i);
}

void Graphic::PopulateMesh(Mesh& mesh) { AddQuad(mesh, node()->rect(), {0, 0, 1, 1}, vertexColor()); }

void Graphic::Draw(DrawSink& sink, float alpha) {
    // Alpha from the parents, the colour and the tint multiply, so a zero in any of them skips the
    // mesh work.
    if (alpha * color.a * tint_.a <= 0.f) return;
    Mesh mesh;
    PopulateMesh(mesh);
    // Modifiers run in component order and see local positions, before the world transform and the
    // inherited alpha are applied.
    for (auto& c : node()->components())
        if (auto* mod = dynamic_cast<MeshModifier*>(c.get()); mod && c->enabled()) mod->ModifyMesh(mesh);
    if (mesh.vertices.empty()) return;
    Affine world = node()->worldMatrix();
    for (auto& v : mesh.vertices) {
        v.position = world.Apply(v.position);
        v.color.a *= alpha;
    }
    ApplyMaterial(mesh, world);
    sink.AddMesh(std::move(mesh));
}

void Graphic::ApplyMaterial(Mesh& mesh, const Affine& world) const {
    if (!material_) return;
    const std::string& shader = material_->shader();
    if (shader == "grey") {
        mesh.material = "grey";
    } else if (shader == "holeRect" || shader == "holeCircle") {
        // Hole properties are in this node's local units, as the masks set them.
        mesh.material = "hole";
        Vec4 c = material_->GetVector("_Center");
        mesh.hole.center = world.Apply({c[0], c[1]});
        Vec3 s = node()->lossyScale();
        if (shader == "holeRect") {
            mesh.hole.shape = MeshHole::Shape::Rect;
            // The absolute scale keeps the half size positive on a mirrored node.
            mesh.hole.halfSize = {material_->GetFloat("_SliderX") * std::fabs(s.x), material_->GetFloat("_SliderY") * std::fabs(s.y)};
        } else {
            mesh.hole.shape = MeshHole::Shape::Circle;
            mesh.hole.radius = material_->GetFloat("_Slider") * std::fabs(s.x);
        }
    }
}

bool Graphic::Raycast(Vec2 screenPoint) const {
    // A collapsed (zero-scale) rect covers nothing on screen.
    if (!RectTransformUtility::RectangleContainsScreenPoint(node(), screenPoint)) return false;
    // Once a group that ignores its parents is met, later groups are skipped, but filters of other
    // kinds further up are still asked. The flag is set before that group's own check, which still
    // runs.
    bool ignoreParentGroups = false;
    for (const Node* n = node(); n; n = n->parent()) {
        bool stopAfter = false;
        for (auto& c : n->components()) {
            if (!c->enabled() || c->destroyQueued()) continue;
            // A canvas with its own sorting ends the walk, but only after the rest of this node's
            // components have been checked.
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->overrideSorting) stopAfter = true;
            auto* filter = dynamic_cast<RaycastFilter*>(c.get());
            if (!filter) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
                if (ignoreParentGroups) continue;
                if (group->ignoreParentGroups) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint)) return false;
        }
        if (stopAfter) break;
    }
    return true;
}

void Graphic::Fields(engine::Fields& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
    if (f.loading()) {
        auto it = f.json().find("material");
        if (it != f.json().end() && it->is_string() && !it->get<std::string>().empty())
            material_ = Material::Load(it->get<std::string>());
    } else if (material_ && !material_->name().empty()) {
        // A material without a name is not written, since loading finds materials by name.
        f.json()["material"] = material_->name();
    }
}

}  // namespace engine

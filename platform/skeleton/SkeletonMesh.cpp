/*
 * Multiplies the caller's, skeleton's, slot's and attachment's colours, maps the attachment's
 * corners through its bone's world matrix and then toScreen, and appends the quads to out.
 */
#include "platform/skeleton/SkeletonMesh.h"

#include "platform/skeleton/Skeleton.h"

namespace skeleton {

void BuildMeshes(const Skeleton& skeleton, const engine::Affine& toScreen, engine::Color tint,
                 std::vector<engine::Mesh>& out) {
    out.clear();
    const auto& bones = skeleton.bones();
    tint = tint * skeleton.color;
    for (const Slot& slot : skeleton.slots()) {
        const Attachment* a = slot.attachment().get();
        if (!a || !a->sprite || !a->sprite->texture) continue;
        engine::Color c = tint * slot.color * a->color;
        if (c.a <= 0) continue;
        // Comparing with the last mesh only keeps the draw order: textures A, A, B, A give three
        // meshes, not two.
        if (out.empty() || out.back().texture != a->sprite->texture) {
            out.emplace_back();
            out.back().texture = a->sprite->texture;
        }
        engine::Mesh& mesh = out.back();
        const engine::Affine m = toScreen * bones[slot.bone()].world;
        // Indices count within their own mesh: its second quad has base 4 and uses 4, 5, 6, 4, 6,
        // 7.
        const int base = static_cast<int>(mesh.vertices.size());
        for (int i = 0; i < 4; ++i) mesh.vertices.push_back({m.Apply(a->corners[i]), a->uvs[i], c});
        for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
    }
}

}  // namespace skeleton

/*
 * Draws one textured quad over the node's rect, can size the node to its texture, and on loading
 * finds the texture through a sprite name.
 */
#include "platform/engine/ui/RawImage.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/SpriteLookup.h"

namespace engine {

QUEN_REGISTER_COMPONENT(RawImage, "RawImage");

void RawImage::PopulateMesh(Mesh& mesh) {
    mesh.texture = texture_;
    AddQuad(mesh, node()->rect(), uvRect, vertexColor());
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    auto& rt = node()->rectTransform();
    // With the anchors joined, sizeDelta is the full size and not an addition to the span between
    // them. A 200 by 100 texture with uvRect w 0.5 and h 1 gives 100 by 100.
    rt.anchorMax = rt.anchorMin;
    rt.sizeDelta = {texture_->width * uvRect.w, texture_->height * uvRect.h};
}

void RawImage::Fields(engine::Fields& f) {
    Graphic::Fields(f);
    f("uvRect", uvRect);
    if (f.loading()) {
        auto it = f.json().find("texture");
        if (it != f.json().end() && it->is_string()) {
            textureName_ = it->get<std::string>();
            auto sprite = LookupSprite(textureName_);
            texture_ = sprite ? sprite->texture : nullptr;
        }
    } else if (texture_ && !textureName_.empty()) {
        f.json()["texture"] = textureName_;
    }
}

}  // namespace engine

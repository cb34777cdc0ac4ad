#pragma once
#include "platform/engine/Texture.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

// Shows a whole texture (or the `uvRect` part of it) over its rect: photos,
// captures, pictures made at run time.
class RawImage : public Graphic {
public:
    Rect uvRect{0, 0, 1, 1};  // x, y from the top, w, h; normalised

    // Nullable: null shows the colour alone.
    const TexturePtr& texture() const { return texture_; }
    void SetTexture(TexturePtr t) { texture_ = std::move(t); }
    void SetNativeSize();
    void Fields(engine::Fields& f) override;

protected:
    void PopulateMesh(Mesh& mesh) override;

private:
    TexturePtr texture_;
    std::string textureName_;
};

}  // namespace engine

#pragma once
#include <string>

#include "platform/engine/Texture.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/LayoutInterfaces.h"

namespace engine {

// Shows a sprite (or a plain colour without one) over its rect. Filled
// images show a part of the sprite given by `fillAmount`, horizontally,
// vertically or as a clock sweep.
class Image : public Graphic, public LayoutProvider {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360:
    // 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Nullable: null shows the colour alone. A template's picture is loaded
    // when first asked for (drawn, measured), so a picture the screen swaps
    // before showing, or a child never shown, costs no decoding.
    const SpritePtr& sprite() const {
        if (!pendingSprite_.empty()) LoadPendingSprite();
        return sprite_;
    }
    void SetSprite(SpritePtr sprite) {
        pendingSprite_.clear();
        sprite_ = std::move(sprite);
    }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Clamp01(v); }
    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;
    void Fields(engine::Fields& f) override;

protected:
    void PopulateMesh(Mesh& mesh) override;

private:
    Rect DrawRect() const;
    Rect SpriteUv() const;
    void AddRadial(Mesh& mesh, Rect r, Rect uv, Color c) const;
    void LoadPendingSprite() const;
    mutable SpritePtr sprite_;
    mutable std::string pendingSprite_;  // the template's picture, not loaded yet
    float fillAmount_ = 1;
};

}  // namespace engine

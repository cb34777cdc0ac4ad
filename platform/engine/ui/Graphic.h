#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Drawable.h"
#include "platform/engine/ui/Material.h"

namespace engine {

// Base of the widgets that draw a coloured mesh inside a canvas: image, raw
// image, text. Holds the colour, the material and whether touches hit it.
class Graphic : public Component, public Drawable {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Nullable: null draws with the default material.
    const MaterialPtr& material() const { return material_; }
    void SetMaterial(MaterialPtr m) { material_ = std::move(m); }
    // The colour buttons and toggles put over `color` (transitions, check marks).
    Color tint() const { return tint_; }
    void CrossFadeColor(Color target) { tint_ = target; }
    void CrossFadeAlpha(float alpha) { tint_.a = alpha; }

    void Draw(DrawSink& sink, float alpha) override;
    // True when a touch at the screen point hits this graphic: inside its
    // rect, and every hit-test filter on it and its parents agrees.
    virtual bool Raycast(Vec2 screenPoint) const;

    void Fields(engine::Fields& f) override;

protected:
    // Geometry in the node's local space; the default is the rect, untextured.
    virtual void PopulateMesh(Mesh& mesh);
    // Adds a quad with vertices bottom-left, top-left, top-right, bottom-right.
    static void AddQuad(Mesh& mesh, Rect r, Rect uv, Color c);
    Color vertexColor() const { return color * tint_; }

private:
    void ApplyMaterial(Mesh& mesh, const struct Affine& world) const;
    MaterialPtr material_;
    Color tint_ = Color::White();
};

}  // namespace engine

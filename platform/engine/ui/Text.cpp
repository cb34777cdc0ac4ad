/*
 * Lays out a string and draws it as one textured quad per run. layout() picks the wrap width and
 * LayoutFor returns a cached TextLayout, rebuilt when one of its inputs differs. Draw asks the
 * TextBackend for a picture of each run, collects the quads in local units so that mesh modifiers
 * can work on them together, then splits them by texture and moves them to world space for the
 * sink.
 */
#include "platform/engine/ui/Text.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/EnumField.h"
#include "platform/engine/ui/MeshModifier.h"
#include "platform/engine/ui/TextBackend.h"

namespace engine {

QUEN_REGISTER_COMPONENT(Text, "Text");

// Wrapped and unwrapped layouts have separate caches, so asking for the preferred width does not
// throw away the layout used for drawing. The returned reference points into the cache, and the
// next rebuild overwrites its content.
const TextLayout& Text::LayoutFor(float maxWidth) const {
    Cache& c = maxWidth > 0 ? wrappedCache_ : unwrappedCache_;
    // The public fields change without notice, so every input is compared on each call. Backend
    // generations start at 1 and a new cache holds 0, which forces the first build.
    if (c.text != text_ || c.fontSize != fontSize || c.rich != supportRichText || c.lineSpacing != lineSpacing ||
        c.maxWidth != maxWidth || c.backend != TextBackend::generation()) {
        c.backend = TextBackend::generation();
        c.text = text_;
        c.fontSize = fontSize;
        c.rich = supportRichText;
        c.lineSpacing = lineSpacing;
        c.maxWidth = maxWidth;
        c.layout = TextLayout::Build(ParseRichText(text_, supportRichText), static_cast<float>(fontSize), maxWidth,
                                     lineSpacing, TextBackend::Get());
    }
    return c.layout;
}

const TextLayout& Text::layout() const {
    if (horizontalOverflow == HorizontalWrapMode::Overflow) return LayoutFor(0);
    float w = node()->size().x;
    // LayoutFor reads 0 as "do not wrap", so a rect without width passes a tiny positive width to
    // keep wrapping on.
    return LayoutFor(w > 0 ? w : 0.001f);
}

float Text::preferredWidth() const { return LayoutFor(0).width; }
float Text::preferredHeight() const { return layout().height; }

int Text::DrawPixelSize(float exact, bool scaleMoving) {
    // Tiny scales can round to 0, and a font needs at least one pixel.
    int px = std::max(1, static_cast<int>(std::lround(exact)));
    // Steps of at most a quarter: a moving run is drawn at most 1.25 times
    // too big and scaled down, never blown up.
    constexpr int kSmallest = 8;
    if (!scaleMoving || px <= kSmallest) return px;
    // The steps run 8, 10, 13, 17, 22, 28, so 20 pixels are drawn at 22 while the scale moves.
    int step = kSmallest;
    while (step < px) step = static_cast<int>(std::ceil(step * 1.25f));
    return step;
}

void Text::Draw(DrawSink& sink, float alpha) {
    if (text_.empty() || alpha * color.a * tint().a <= 0.f) return;
    const TextLayout& lay = layout();
    Rect r = node()->rect();
    int a = static_cast<int>(alignment);
    // Relies on the anchors being numbered row by row, three to a row: value 5 gives column 2 and
    // row 1, so hAlign 1 and vAlign 0.5.
    float hAlign = (a % 3) * 0.5f, vAlign = (a / 3) * 0.5f;
    // y grows upwards. A 40 high text centred in a 100 high rect starts 30 below the upper edge.
    float top = r.y + r.h - (r.h - lay.height) * vAlign;
    float scale = std::fabs(node()->lossyScale().y);
    if (scale <= 0) return;
    const bool scaleMoving = drawnScale_ >= 0 && scale != drawnScale_;
    drawnScale_ = scale;
    TextBackend& backend = TextBackend::Get();
    Color base = vertexColor();

    // All runs in one local mesh so that mesh modifiers see the whole text,
    // then one mesh per run texture.
    Mesh local;
    std::vector<TexturePtr> textures;
    float lineTop = top;
    for (auto& line : lay.lines) {
        if (verticalOverflow == VerticalWrapMode::Truncate && r.y + r.h - (lineTop - line.height) > r.h + 0.5f) break;
        float x0 = r.x + (r.w - line.width) * hAlign;
        for (auto& run : line.runs) {
            int px = DrawPixelSize(run.size * scale, scaleMoving);
            TexturePtr tex = backend.RenderRun(run.text, px);
            // A run without a picture adds neither quad nor texture, which keeps textures[q]
            // matched to vertices q * 4 to q * 4 + 3.
            if (!tex) continue;
            // Turns picture pixels back into local units: size 40 at scale 0.5 is rendered at 20
            // pixels, so k = 2 and a 100 pixel wide picture covers 200 units.
            float k = run.size / static_cast<float>(px);
            float w = tex->width * k, h = tex->height * k;
            float y = lineTop - (line.height - h) * 0.5f - h;
            Color c = run.color ? Color{run.color->r, run.color->g, run.color->b, run.color->a * base.a} * tint() : base;
            AddQuad(local, {x0 + run.x, y, w, h}, {0, 0, 1, 1}, c);
            textures.push_back(tex);
        }
        lineTop -= line.height;
    }
    if (textures.empty()) return;
    for (auto& comp : node()->components())
        if (auto* mod = dynamic_cast<MeshModifier*>(comp.get()); mod && comp->enabled()) mod->ModifyMesh(local);
    if (local.vertices.size() != textures.size() * 4) return;  // a modifier changed the shape: nothing sensible to split
    Affine world = node()->worldMatrix();
    for (size_t q = 0; q < textures.size(); ++q) {
        Mesh m;
        m.texture = textures[q];
        for (int i = 0; i < 4; ++i) {
            Vertex v = local.vertices[q * 4 + i];
            v.position = world.Apply(v.position);
            v.color.a *= alpha;
            m.vertices.push_back(v);
        }
        m.indices = {0, 1, 2, 2, 3, 0};
        sink.AddMesh(std::move(m));
    }
}

void Text::Fields(engine::Fields& f) {
    Graphic::Fields(f);
    f("text", text_);
    f("fontSize", fontSize);
    EnumField(f, "alignment", alignment, kTextAnchorNames);
    f("supportRichText", supportRichText);
    f("lineSpacing", lineSpacing);
    EnumField(f, "horizontalOverflow", horizontalOverflow, std::array{"Wrap", "Overflow"});
    EnumField(f, "verticalOverflow", verticalOverflow, std::array{"Truncate", "Overflow"});
}

}  // namespace engine

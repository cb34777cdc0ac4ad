#pragma once
#include <string_view>

#include "platform/engine/Texture.h"

namespace engine {

// What text widgets need from a font engine: widths for layout and pictures
// of text runs for drawing. The renderer installs one backed by real fonts;
// without it a fixed-advance estimate keeps layout working and draws nothing.
class TextBackend {
public:
    virtual ~TextBackend() = default;
    // Advance width of one line of text at `size` pixels.
    virtual float MeasureWidth(std::string_view utf8, float size) = 0;
    // Distance between baselines at `size` pixels.
    virtual float LineHeight(float size) = 0;
    // White glyphs with coverage in alpha, one line, `pixelSize` high fonts;
    // tinted by vertex colour. Nullable: null when nothing can be drawn.
    virtual TexturePtr RenderRun(std::string_view utf8, int pixelSize) = 0;

    // The installed backend, else the estimate.
    static TextBackend& Get();
    static void Install(TextBackend* backend);
    // Removes `backend` if it is the installed one.
    static void Uninstall(TextBackend* backend);
    // Changes whenever the backend does, so cached layouts know to redo.
    static unsigned generation();
};

}  // namespace engine

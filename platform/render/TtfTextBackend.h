#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/ui/TextBackend.h"
#include "platform/render/FontLocator.h"
#include "platform/render/RecentCache.h"

typedef struct _TTF_Font TTF_Font;

namespace render {

// How much the text backend keeps: each open font (one face at one size)
// holds its own copy of the face's tables, a couple of MB for the CJK face.
struct TtfTextLimits {
    size_t openFonts = 24;
    size_t runBytes = 12u << 20;  // pixels of cached text pictures
    size_t runs = 2048;
};

// Text through SDL2_ttf (HarfBuzz shaping) with the fallback fonts: each run
// is split where a character needs another font, the pieces drawn and put
// side by side on one baseline. Widths and pictures are cached; fonts are
// opened at a size when a run drawn or measured at that size needs them, and
// the least recently used are closed.
class TtfTextBackend final : public engine::TextBackend {
public:
    explicit TtfTextBackend(TtfTextLimits limits = {});
    ~TtfTextBackend() override;
    TtfTextBackend(const TtfTextBackend&) = delete;
    TtfTextBackend& operator=(const TtfTextBackend&) = delete;

    bool hasFonts() const { return !faces_.empty(); }
    float MeasureWidth(std::string_view utf8, float size) override;
    float LineHeight(float size) override;
    engine::TexturePtr RenderRun(std::string_view utf8, int pixelSize) override;

    // Fonts open for drawing and measuring (the one font per face kept for
    // glyph look-ups and line spacing not counted).
    size_t openFonts() const { return fonts_.size(); }
    size_t cachedRunBytes() const { return runs_.weight(); }

private:
    struct Piece {
        std::string text;
        size_t face;
    };
    struct CloseFont {
        void operator()(TTF_Font* font) const;
    };
    using FontPtr = std::unique_ptr<TTF_Font, CloseFont>;

    FontPtr Open(size_t face, int px);
    TTF_Font* Font(size_t face, int px);
    TTF_Font* Probe(size_t face);
    size_t FaceFor(char32_t c, size_t current);
    std::vector<Piece> Split(std::string_view utf8);
    engine::TexturePtr Draw(std::string_view utf8, int px);

    bool ttfStarted_ = false;
    std::vector<FontFace> faces_;
    // A font pointer is only used until the next Font() call, which may close
    // it; nothing cached keeps one (pictures are copied out of SDL's surfaces).
    RecentCache<uint64_t, FontPtr> fonts_;
    std::vector<FontPtr> probes_;  // per face, resized for line spacing
    std::vector<bool> probed_;
    std::unordered_map<char32_t, size_t> faceOf_;
    std::unordered_map<int, int> lineSkips_;
    std::unordered_map<std::string, float> widths_;
    RecentCache<std::string, engine::TexturePtr> runs_;
};

}  // namespace render

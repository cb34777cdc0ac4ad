#pragma once
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/ui/TextBackend.h"
#include "platform/render/FontLocator.h"

typedef struct _TTF_Font TTF_Font;

namespace render {

// Text through SDL2_ttf (HarfBuzz shaping) with the fallback fonts: each run
// is split where a character needs another font, the pieces drawn and put
// side by side on one baseline. Widths and pictures are cached.
class TtfTextBackend final : public engine::TextBackend {
public:
    TtfTextBackend();
    ~TtfTextBackend() override;
    TtfTextBackend(const TtfTextBackend&) = delete;
    TtfTextBackend& operator=(const TtfTextBackend&) = delete;

    bool hasFonts() const { return !faces_.empty(); }
    float MeasureWidth(std::string_view utf8, float size) override;
    float LineHeight(float size) override;
    engine::TexturePtr RenderRun(std::string_view utf8, int pixelSize) override;

private:
    struct Piece {
        std::string text;
        size_t face;
    };
    TTF_Font* Font(size_t face, int px);
    size_t FaceFor(char32_t c, size_t current);
    std::vector<Piece> Split(std::string_view utf8);
    engine::TexturePtr Draw(std::string_view utf8, int px);

    bool ttfStarted_ = false;
    std::vector<FontFace> faces_;
    std::map<std::pair<size_t, int>, TTF_Font*> fonts_;
    std::unordered_map<char32_t, size_t> faceOf_;
    std::unordered_map<std::string, float> widths_;
    struct CachedRun {
        engine::TexturePtr texture;
        std::list<std::string>::iterator age;
    };
    std::unordered_map<std::string, CachedRun> runs_;
    std::list<std::string> ages_;  // most recent first
};

}  // namespace render

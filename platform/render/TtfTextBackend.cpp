/*
 * Measures and draws text by cutting it into pieces that one font face can show, then adding up
 * their widths or copying their pictures onto a shared baseline. Probe fonts, one per face at a
 * small size, answer which face has a character; separate fonts opened at the wanted size do the
 * measuring and drawing. Draw first puts the text into screen order, while measuring takes it in
 * reading order. An empty face list means no text can be shown, and the public methods test for it
 * before reaching the face look-ups.
 */
#include "platform/render/TtfTextBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/Log.h"
#include "platform/engine/ui/Utf8.h"
#include "platform/render/BidiRuns.h"

namespace render {
namespace {

// The size is tested before the insert and the map is then emptied as a whole, so it can reach
// 32769 entries.
constexpr size_t kMaxWidths = 32768;
constexpr int kProbeSize = 16;

// The zero byte keeps text and size apart: without it "a1" at 2 and "a" at 12 would both give
// "a12".
std::string Key(std::string_view text, int px) {
    std::string k(text);
    k += '\0';
    k += std::to_string(px);
    return k;
}

// Face in the upper 32 bits, size in the lower: face 2 at 16 px gives 0x200000010. The cast to
// uint32_t keeps a negative size from spreading its sign bits over the face.
uint64_t FontKey(size_t face, int px) { return static_cast<uint64_t>(face) << 32 | static_cast<uint32_t>(px); }

}  // namespace

void TtfTextBackend::CloseFont::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

// Fonts are inserted with weight 0, so their number is the limit that counts; runs are limited by
// number and by pixel bytes.
TtfTextBackend::TtfTextBackend(TtfTextLimits limits)
    : fonts_(limits.openFonts, SIZE_MAX), runs_(limits.runs, limits.runBytes) {
    // On failure faces_ stays empty, so widths come out as 0, line heights as 1.2 times the size,
    // and runs as null.
    if (TTF_Init() != 0) {
        engine::LogError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    faces_ = LocateFallbackFonts();
    if (faces_.empty()) engine::LogWarning("no fonts found through fontconfig; text will not show");
    probes_.resize(faces_.size());
    probed_.resize(faces_.size());
}

// The fonts have to be closed before TTF_Quit. Left to the members' own destructors they would be
// closed after it, since those run once this body has ended.
TtfTextBackend::~TtfTextBackend() {
    runs_.Clear();
    fonts_.Clear();
    probes_.clear();
    if (ttfStarted_) TTF_Quit();
}

TtfTextBackend::FontPtr TtfTextBackend::Open(size_t face, int px) {
    const FontFace& f = faces_[face];
    FontPtr font(TTF_OpenFontIndex(f.file.c_str(), px, f.index));
    if (!font) {
        engine::LogWarning("cannot open font " + f.file + ": " + TTF_GetError());
    } else if (f.family.find("Arabic") != std::string::npos) {
        TTF_SetFontDirection(font.get(), TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(font.get(), "Arab");
    } else if (f.family.find("Thai") != std::string::npos) {
        TTF_SetFontScriptName(font.get(), "Thai");
    }
    return font;
}

// A failed open is stored as null too, so it is not tried and logged again while its entry is
// kept.
TTF_Font* TtfTextBackend::Font(size_t face, int px) {
    const uint64_t key = FontKey(face, px);
    if (FontPtr* open = fonts_.Find(key)) return open->get();
    return fonts_.Insert(key, Open(face, px), 0).get();
}

// Marked before opening, so a face that cannot be opened is tried once. Probes live outside
// fonts_, so glyph look-ups do not push out fonts opened for drawing.
TTF_Font* TtfTextBackend::Probe(size_t face) {
    if (!probed_[face]) {
        probed_[face] = true;
        probes_[face] = Open(face, kProbeSize);
    }
    return probes_[face].get();
}

// `current` equal to the number of faces means there is no piece yet. Otherwise the first face in
// list order that has the character wins, and face 0 stands in when none has it.
size_t TtfTextBackend::FaceFor(char32_t c, size_t current) {
    // A character the current piece's font has stays in it (spaces, digits
    // and punctuation between words of one script).
    if (current < faces_.size())
        if (TTF_Font* f = Probe(current); f && TTF_GlyphIsProvided32(f, c)) return current;
    // What is remembered is the first match in list order, which does not depend on `current`;
    // that is why the current face is tried before this look-up.
    if (auto it = faceOf_.find(c); it != faceOf_.end()) return it->second;
    size_t chosen = 0;
    for (size_t i = 0; i < faces_.size(); ++i)
        if (TTF_Font* f = Probe(i); f && TTF_GlyphIsProvided32(f, c)) {
            chosen = i;
            break;
        }
    faceOf_[c] = chosen;
    return chosen;
}

// If face 0 lacks a character that face 2 has, "ab", that character and a digit found in face 2
// give two pieces: "ab", then the character with the digit.
std::vector<TtfTextBackend::Piece> TtfTextBackend::Split(std::string_view utf8) {
    std::vector<Piece> out;
    size_t current = faces_.size();
    for (char32_t c : engine::DecodeUtf8(utf8)) {
        size_t face = FaceFor(c, current);
        if (out.empty() || face != current) out.push_back({"", face});
        current = face;
        engine::AppendUtf8(out.back().text, c);
    }
    return out;
}

// Fonts open at whole pixel sizes, so the width is taken at the rounded size and scaled: 60 at 12
// px gives 62 for size 12.4. The cache holds the unscaled width, shared by sizes that round alike.
float TtfTextBackend::MeasureWidth(std::string_view utf8, float size) {
    if (faces_.empty() || utf8.empty()) return 0;
    int px = std::max(1, static_cast<int>(std::lround(size)));
    std::string key = Key(utf8, px);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second * size / static_cast<float>(px);
    int total = 0;
    for (auto& piece : Split(utf8)) {
        int w = 0, h = 0;
        if (TTF_Font* f = Font(piece.face, px); f && TTF_SizeUTF8(f, piece.text.c_str(), &w, &h) == 0) total += w;
    }
    if (widths_.size() > kMaxWidths) widths_.clear();
    widths_[key] = static_cast<float>(total);
    return static_cast<float>(total) * size / static_cast<float>(px);
}

// A skip of 0, kept when neither face gave one, selects the fallback: size 20 gives 24.
float TtfTextBackend::LineHeight(float size) {
    if (faces_.empty()) return size * 1.2f;
    int px = std::max(1, static_cast<int>(std::lround(size)));
    auto [it, fresh] = lineSkips_.try_emplace(px, 0);
    if (fresh) {
        // The taller of the Latin and the CJK faces, so mixed lines never
        // overlap; read from the probe fonts resized, which gives the same
        // spacing as a font opened at that size without keeping one open.
        for (size_t i = 0; i < std::min<size_t>(2, faces_.size()); ++i)
            if (TTF_Font* f = Probe(i); f && TTF_SetFontSize(f, px) == 0) it->second = std::max(it->second, TTF_FontLineSkip(f));
    }
    const int skip = it->second;
    return skip > 0 ? static_cast<float>(skip) * size / static_cast<float>(px) : size * 1.2f;
}

engine::TexturePtr TtfTextBackend::RenderRun(std::string_view utf8, int px) {
    if (faces_.empty() || utf8.empty() || px <= 0) return nullptr;
    std::string key = Key(utf8, px);
    if (engine::TexturePtr* cached = runs_.Find(key)) return *cached;
    engine::TexturePtr tex = Draw(utf8, px);
    // A null result is cached as well, with weight 0, so text that draws nothing is not drawn
    // again on each call.
    runs_.Insert(key, tex, tex ? engine::PixelBytes(*tex) : 0);
    return tex;
}

// Works in two passes, because the picture's size is known only once every piece has been drawn.
engine::TexturePtr TtfTextBackend::Draw(std::string_view utf8, int px) {
    struct Drawn {
        SDL_Surface* surface;
        int ascent;
    };
    std::vector<Drawn> drawn;
    int width = 0, ascent = 0, descent = 0;
    std::vector<std::pair<Piece, bool>> pieces;  // left to right on screen, with their direction
    for (const DirectionalRun& run : VisualRuns(utf8)) {
        std::vector<Piece> split = Split(run.text);
        // Split returns reading order; in a right-to-left run the piece read first belongs at the
        // right end.
        if (run.rtl) std::reverse(split.begin(), split.end());
        for (Piece& piece : split) pieces.emplace_back(std::move(piece), run.rtl);
    }
    for (auto& [piece, rtl] : pieces) {
        TTF_Font* f = Font(piece.face, px);
        if (!f) continue;
        // Set for each piece because the cached font keeps the direction of its last use.
        TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, piece.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) continue;
        SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        // Leaves one surface to free later: the original if it had the right format, else its
        // copy. A failed conversion frees the original here and skips the piece.
        if (argb != s) SDL_FreeSurface(s);
        if (!argb) continue;
        int a = TTF_FontAscent(f);
        drawn.push_back({argb, a});
        width += argb->w;
        // Ascents 10 and 14 with heights 13 and 18 give ascent 14, descent 4 and height 18; the
        // first piece then starts 4 rows down, putting both on one baseline.
        ascent = std::max(ascent, a);
        descent = std::max(descent, argb->h - a);
    }
    engine::TexturePtr result;
    int height = ascent + descent;
    if (width > 0 && height > 0) {
        auto t = std::make_shared<engine::Texture>();
        t->name = "text";
        t->width = width;
        t->height = height;
        t->rgba.assign(static_cast<size_t>(width) * height, 0);
        int x = 0;
        for (auto& d : drawn) {
            int top = ascent - d.ascent;
            SDL_LockSurface(d.surface);
            for (int y = 0; y < d.surface->h; ++y) {
                int ty = top + y;
                if (ty < 0 || ty >= height) continue;
                // Steps by pitch, in bytes, since a surface's rows may be padded beyond their
                // width.
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(d.surface->pixels) + y * d.surface->pitch);
                for (int xx = 0; xx < d.surface->w; ++xx) {
                    auto alpha = static_cast<uint8_t>(row[xx] >> 24);
                    if (alpha) t->rgba[static_cast<size_t>(ty) * width + x + xx] = engine::PackRGBA(255, 255, 255, alpha);
                }
            }
            SDL_UnlockSurface(d.surface);
            x += d.surface->w;
        }
        result = t;
    }
    // Reached with or without a picture, so the surfaces are freed either way.
    for (auto& d : drawn) SDL_FreeSurface(d.surface);
    return result;
}

}  // namespace render

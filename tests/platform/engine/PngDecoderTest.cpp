/*
 * Encodes one small table of texels with libpng in memory, in a range of PNG layouts, and checks
 * what engine::DecodeImage makes of the bytes. A Layout steers both sides: Write uses it to build
 * the file, and the first test uses it to work out which parts of a texel survive that layout. The
 * second test damages a good file in three ways and expects a null texture and one log line for
 * each.
 */
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/Texture.h"

namespace {

// Six columns (a group of four and a tail), two rows of known colours,
// written in each PNG layout the decoder must read.
struct Texel {
    uint8_t r, g, b, a;
};
constexpr int kWide = 6;
// The colours under low alphas matter: {0, 0, 255, 0} must come back with blue still 255, so a
// decoder that multiplied colour by alpha would fail in the layouts that carry alpha.
const Texel kPixels[2][kWide] = {
    {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {1, 2, 3, 4}, {90, 80, 70, 255}, {17, 34, 51, 200}},
    {{10, 20, 30, 255}, {200, 100, 50, 64}, {255, 255, 255, 255}, {9, 8, 7, 6}, {0, 0, 0, 255}, {128, 64, 32, 16}}};

struct Layout {
    const char* name;
    int colour;
    int depth;
    bool interlaced;
    bool keepsAlpha;  // the layout carries each texel's alpha
    bool grey;        // the layout carries one channel of grey (the red one)
    // The default lets a row of the layout table leave this field out; only the cases that pin one
    // filter name it.
    int filters = PNG_ALL_FILTERS;  // the row filters the writer may choose from
};

// Write callback for libpng, which hands over the file in many pieces; each is added to the end of
// the vector that Write registered as the io pointer.
void Append(png_structp png, png_bytep data, size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Shared by the writer and the expected value, so both take grey from the same channel.
uint8_t GreyOf(const Texel& t) { return t.r; }

// Returns the whole PNG file as bytes, or an empty vector if libpng reports an error, which the
// layout test asserts against before decoding.
std::vector<uint8_t> Write(const Layout& l) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, where setjmp then returns non-zero; it has to
    // be set before the calls below that can fail.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, Append, nullptr);
    png_set_IHDR(png, info, kWide, 2, l.depth, l.colour, l.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (l.colour == PNG_COLOR_TYPE_PALETTE) {
        // One palette entry per texel; the alphas go in tRNS.
        png_color palette[2 * kWide];
        png_byte alphas[2 * kWide];
        for (int i = 0; i < 2 * kWide; ++i) {
            // Entry i is the texel at row i / 6, column i % 6, so entry 8 is row 1, column 2. The
            // index samples below count the same way.
            const Texel& t = kPixels[i / kWide][i % kWide];
            palette[i] = {t.r, t.g, t.b};
            alphas[i] = t.a;
        }
        // PLTE and tRNS have to be set on info before png_write_info, which writes them out ahead
        // of the pixel data.
        png_set_PLTE(png, info, palette, 2 * kWide);
        png_set_tRNS(png, info, alphas, 2 * kWide, nullptr);
    }
    if (l.colour != PNG_COLOR_TYPE_PALETTE) png_set_filter(png, PNG_FILTER_TYPE_BASE, l.filters);
    png_write_info(png, info);
    const int bytesPerSample = l.depth == 16 ? 2 : 1;
    std::vector<std::vector<png_byte>> rows(2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < kWide; ++x) {
            const Texel& t = kPixels[y][x];
            std::vector<uint8_t> samples;
            if (l.colour == PNG_COLOR_TYPE_PALETTE) samples = {static_cast<uint8_t>(y * kWide + x)};
            else if (l.grey) samples = {GreyOf(t)};
            else samples = {t.r, t.g, t.b};
            // A palette texel is a single index, so its alpha cannot travel as a sample.
            if (l.keepsAlpha && l.colour != PNG_COLOR_TYPE_PALETTE) samples.push_back(t.a);
            // PNG stores the high byte first, so 255 is written as 0xFF5A. Dropping the low byte
            // gives 255 again, while scaling the value to eight bits (65370 / 257) would give 254.
            for (uint8_t s : samples)
                for (int b = 0; b < bytesPerSample; ++b) rows[y].push_back(b == 0 ? s : 0x5A);  // a 16-bit sample's low byte is dropped
        }
    }
    png_bytep pointers[2] = {rows[0].data(), rows[1].data()};
    // Takes full rows even for an interlaced picture and makes the Adam7 passes itself.
    png_write_image(png, pointers);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(PngDecoderTest, EveryLayoutDecodesToTheSameRgbaTexels) {
    // Where a single filter is named, the writer has no other to pick, so that filter's decoding
    // is exercised for sure. RGB and RGBA differ in the distance to the left texel, three bytes
    // against four.
    const Layout layouts[] = {
        {"rgb", PNG_COLOR_TYPE_RGB, 8, false, false, false},
        {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, true, false},
        {"rgb rows unfiltered", PNG_COLOR_TYPE_RGB, 8, false, false, false, PNG_FILTER_NONE},
        {"rgb rows by left texel", PNG_COLOR_TYPE_RGB, 8, false, false, false, PNG_FILTER_SUB},
        {"rgb rows by the row above", PNG_COLOR_TYPE_RGB, 8, false, false, false, PNG_FILTER_UP},
        {"rgb rows by average", PNG_COLOR_TYPE_RGB, 8, false, false, false, PNG_FILTER_AVG},
        {"rgb rows by paeth", PNG_COLOR_TYPE_RGB, 8, false, false, false, PNG_FILTER_PAETH},
        {"rgba rows by average", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, true, false, PNG_FILTER_AVG},
        {"rgba rows by paeth", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, true, false, PNG_FILTER_PAETH},
        {"rgb interlaced", PNG_COLOR_TYPE_RGB, 8, true, false, false},
        {"rgba interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, true, false},
        {"rgb 16-bit", PNG_COLOR_TYPE_RGB, 16, false, false, false},
        {"rgba 16-bit", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, true, false},
        {"palette with transparency", PNG_COLOR_TYPE_PALETTE, 8, false, true, false},
        {"grey", PNG_COLOR_TYPE_GRAY, 8, false, false, true},
        {"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, true, true},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        const std::vector<uint8_t> bytes = Write(l);
        ASSERT_FALSE(bytes.empty());
        engine::TexturePtr t = engine::DecodeImage(bytes, l.name);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->name, l.name);
        ASSERT_EQ(t->width, kWide);
        ASSERT_EQ(t->height, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < kWide; ++x) {
                const Texel& p = kPixels[y][x];
                const uint8_t grey = GreyOf(p);
                // A layout without alpha must read as opaque: {0, 255, 0, 128} written as rgb
                // comes back with alpha 255. A grey texel repeats its one channel, so {10, 20, 30,
                // 255} becomes 10, 10, 10.
                const uint32_t want = l.grey ? engine::PackRGBA(grey, grey, grey, l.keepsAlpha ? p.a : 255)
                                             : engine::PackRGBA(p.r, p.g, p.b, l.keepsAlpha ? p.a : 255);
                EXPECT_EQ(t->At(x, y), want) << "at " << x << "," << y;
            }
    }
}

TEST(PngDecoderTest, ABrokenPictureIsNullAndNamedInTheLog) {
    const std::vector<uint8_t> whole = Write({"rgb", PNG_COLOR_TYPE_RGB, 8, false, false, false});
    std::vector<uint8_t> badChecksum = whole;
    badChecksum[whole.size() / 2] ^= 0xFF;  // inside the pixel data: its chunk checksum no longer matches
    // The eight bytes of the last case are exactly the PNG signature, so a check of the signature
    // alone would accept it although no chunk follows.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"cut short", std::vector<uint8_t>(whole.begin(), whole.begin() + whole.size() / 2)},
        {"bad checksum", badChecksum},
        {"signature only", std::vector<uint8_t>(whole.begin(), whole.begin() + 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture logs;
        EXPECT_FALSE(engine::DecodeImage(c.bytes, c.name));
        // The count is exact, so a failure that is logged twice fails the test as well.
        EXPECT_EQ(logs.Count(std::string("cannot decode image ") + c.name), 1);
    }
}

}  // namespace

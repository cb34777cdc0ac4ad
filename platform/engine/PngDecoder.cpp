/*
 * Turns PNG bytes into a texture with one 32-bit value per pixel, by one of two routes. DecodePng
 * first tries DecodeCommon, which walks the chunks itself, inflates the pixel stream and unfilters
 * row by row. Only a NotCommon answer leads on to libpng, where ReadInto asks for conversions
 * until each row has the same four-byte layout. A broken picture ends either route with a logged
 * warning and a null result.
 */
#include "platform/engine/PngDecoder.h"

#include <libdeflate.h>
#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {

namespace {

// Both routes check this limit before allocating pixels. The largest picture is 16384 x 16384 x 4
// bytes, or 1 GiB, and both sides fit the texture's int fields.
constexpr png_uint_32 kMaxSide = 16384;

// Serves libpng as both its read pointer and its error pointer, so it must outlive the png struct.
// `at` never passes `size`.
struct Source {
    const uint8_t* bytes;
    size_t size;
    size_t at;
    char error[160];
};

void ReadBytes(png_structp png, png_bytep out, size_t count) {
    auto* src = static_cast<Source*>(png_get_io_ptr(png));
    // Compares with what is left instead of adding to `at`, so a huge count cannot overflow.
    // png_error does not return, so the copy runs only when the bytes are there.
    if (count > src->size - src->at) png_error(png, "file ends early");
    std::memcpy(out, src->bytes + src->at, count);
    src->at += count;
}

void OnError(png_structp png, png_const_charp message) {
    auto* src = static_cast<Source*>(png_get_error_ptr(png));
    // Copies at most 159 characters; the array starts zeroed, so the last byte stays as the
    // terminator for longer messages.
    std::strncpy(src->error, message, sizeof src->error - 1);
    // libpng requires its error handler not to return, so control goes back to the setjmp in
    // ReadInto.
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Any other layout, through libpng. Everything that outlives a jump back
// here is made by the caller first.
bool ReadInto(png_structp png, png_infop info, Texture& texture, std::vector<png_bytep>& rows) {
    // Returns zero on the direct call and nonzero when OnError jumps back, so any libpng failure
    // below comes out as false.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) png_error(png, "picture size out of range");
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // The conversions bring every layout to 8-bit RGBA and must be requested before
    // png_read_update_info, which applies them to the row size. For example, 2-bit grey is widened
    // to 8 bits, spread to RGB and given an alpha of 0xFF; pictures that already carry alpha keep
    // theirs.
    if (depth == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparency) png_set_tRNS_to_alpha(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below assume exactly four bytes per pixel; a longer row would write past
    // its place in the texture.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_error(png, "unexpected row layout");
    texture.width = static_cast<int>(width);
    texture.height = static_cast<int>(height);
    texture.rgba.resize(static_cast<size_t>(width) * height);
    rows.resize(height);
    // Points each row into the texture's own storage, so libpng writes there without a second
    // copy. The vector must not be resized after this.
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = reinterpret_cast<png_bytep>(&texture.rgba[static_cast<size_t>(y) * width]);
    png_read_image(png, rows.data());
    // Reads on to the end of the file, so an error after the pixel data fails the picture too.
    png_read_end(png, nullptr);
    return true;
}

uint32_t BigEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// Picks whichever of left, up and corner is nearest to left + up - corner, with ties going to
// left, then up. For 10, 20 and 12 the estimate is 18, the distances are 8, 2 and 6, and the
// result is 20.
uint8_t Paeth(uint8_t a, uint8_t b, uint8_t c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes one row's filter in place; `prior` is the row above, unfiltered
// (null for the first row, which has zeros above it).
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* prior, size_t n, size_t bpp) {
    switch (filter) {
        case 0: return true;
        case 1:
            // Starts at the second pixel because the first has no left neighbour. Must run left to
            // right: each byte adds one that is already restored.
            for (size_t i = bpp; i < n; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - bpp]);
            return true;
        case 2:
            if (prior)
                for (size_t i = 0; i < n; ++i) row[i] = static_cast<uint8_t>(row[i] + prior[i]);
            return true;
        case 3:
            for (size_t i = 0; i < n; ++i) {
                const int left = i >= bpp ? row[i - bpp] : 0, up = prior ? prior[i] : 0;
                // The sum is taken as int, so 255 + 255 halves to 255 instead of wrapping at 8
                // bits first.
                row[i] = static_cast<uint8_t>(row[i] + ((left + up) >> 1));
            }
            return true;
        case 4:
            for (size_t i = 0; i < n; ++i) {
                const uint8_t left = i >= bpp ? row[i - bpp] : 0, up = prior ? prior[i] : 0,
                              corner = prior && i >= bpp ? prior[i - bpp] : 0;
                row[i] = static_cast<uint8_t>(row[i] + Paeth(left, up, corner));
            }
            return true;
        default: return false;
    }
}

void RgbToRgba(const uint8_t* rgb, uint32_t* rgba, png_uint_32 width) {
    png_uint_32 x = 0;
    constexpr uint32_t kOpaque = 0xFF000000u, kRgb = 0x00FFFFFFu;
    // Handles four pixels, 12 bytes, as three little-endian words. Pixel 1 straddles two of them:
    // its red is the top byte of w[0], its green and blue the low two bytes of w[1]. The masks
    // clear the neighbour's byte before alpha is set.
    for (; x + 4 <= width; x += 4) {
        uint32_t w[3];
        std::memcpy(w, rgb + static_cast<size_t>(x) * 3, sizeof w);
        rgba[x] = (w[0] & kRgb) | kOpaque;
        rgba[x + 1] = ((w[0] >> 24 | w[1] << 8) & kRgb) | kOpaque;
        rgba[x + 2] = ((w[1] >> 16 | w[2] << 16) & kRgb) | kOpaque;
        rgba[x + 3] = w[2] >> 8 | kOpaque;
    }
    for (; x < width; ++x) {
        const uint8_t* p = rgb + static_cast<size_t>(x) * 3;
        rgba[x] = PackRGBA(p[0], p[1], p[2], 0xFF);
    }
}

// NotCommon means a layout for libpng to try; Broken is final and comes with an error text.
enum class Common { NotCommon, Decoded, Broken };

// The layout our pictures use, 8-bit RGB or RGBA without interlace or a
// transparency chunk, read here: every chunk checked against its CRC, the
// pixel stream inflated by libdeflate in one go (several times faster than
// zlib on long runs), rows unfiltered and written straight into the texture.
// Anything else is left to libpng.
Common DecodeCommon(const uint8_t* bytes, size_t size, Texture& texture, std::string& error) {
    png_uint_32 width = 0, height = 0;
    size_t bpp = 0;
    std::vector<uint8_t> stream;
    bool header = false, end = false;
    // Starts after the 8-byte signature. Each chunk is a 4-byte length, a 4-byte type, the data
    // and a 4-byte CRC, hence the 12 bytes beyond the data.
    for (size_t at = 8; !end;) {
        if (size - at < 12) return error = "file ends early", Common::Broken;
        const uint32_t length = BigEndian32(bytes + at);
        const uint8_t* type = bytes + at + 4;
        if (length > size - at - 12) return error = "file ends early", Common::Broken;
        const uint8_t* data = type + 4;
        // The CRC covers type and data but not the length field, so it starts at the type and
        // spans length + 4 bytes.
        if (libdeflate_crc32(0, type, length + 4) != BigEndian32(data + length)) return error = "chunk checksum does not match", Common::Broken;
        const std::string name(reinterpret_cast<const char*>(type), 4);
        if (!header) {
            if (name != "IHDR" || length != 13) return error = "no header first", Common::Broken;
            width = BigEndian32(data);
            height = BigEndian32(data + 4);
            const uint8_t depth = data[8], colour = data[9], interlace = data[12];
            if (depth != 8 || (colour != PNG_COLOR_TYPE_RGB && colour != PNG_COLOR_TYPE_RGB_ALPHA) || interlace != 0 ||
                data[10] != 0 || data[11] != 0)
                return Common::NotCommon;
            if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return error = "picture size out of range", Common::Broken;
            bpp = colour == PNG_COLOR_TYPE_RGB ? 3 : 4;
            header = true;
        } else if (name == "tRNS" || name == "PLTE") {
            return Common::NotCommon;
        } else if (name == "IDAT") {
            // The compressed stream may be split between IDAT chunks at any byte, so they are
            // joined before inflating.
            stream.insert(stream.end(), data, data + length);
        } else if (name == "IEND") {
            end = true;
        }
        // Chunks of other types are skipped here once their CRC has matched. A 13-byte header at 8
        // puts the next chunk at 33.
        at += 12 + static_cast<size_t>(length);
    }
    const size_t stride = static_cast<size_t>(width) * bpp;
    // Each row is preceded by its filter byte: a 2 x 2 RGB picture has a stride of 6 and needs 14
    // bytes.
    std::vector<uint8_t> raw((stride + 1) * height);
    std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(libdeflate_alloc_decompressor(),
                                                                                         libdeflate_free_decompressor);
    if (!inflater) return error = "out of memory", Common::Broken;
    // With no place given for the actual size, libdeflate succeeds only if the output fills the
    // buffer exactly, so too few rows also count as an error.
    if (libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), raw.data(), raw.size(), nullptr) != LIBDEFLATE_SUCCESS)
        return error = "pixel data does not inflate to the picture's size", Common::Broken;
    texture.width = static_cast<int>(width);
    texture.height = static_cast<int>(height);
    texture.rgba.resize(static_cast<size_t>(width) * height);
    const uint8_t* prior = nullptr;
    for (png_uint_32 y = 0; y < height; ++y) {
        uint8_t* row = &raw[y * (stride + 1)];
        if (!Unfilter(row[0], row + 1, prior, stride, bpp)) return error = "unknown row filter", Common::Broken;
        uint32_t* out = &texture.rgba[static_cast<size_t>(y) * width];
        if (bpp == 4) std::memcpy(out, row + 1, stride);
        else RgbToRgba(row + 1, out, width);
        // Filters work on the file's own bytes, so the next row refers to the restored row in
        // `raw`, not to the converted pixels in the texture.
        prior = row + 1;
    }
    return Common::Decoded;
}

}  // namespace

bool IsPng(const uint8_t* bytes, size_t size) { return size >= 8 && png_sig_cmp(bytes, 0, 8) == 0; }

TexturePtr DecodePng(const uint8_t* bytes, size_t size, const std::string& name) {
    // The fast path turns a picture away before it writes into the texture,
    // so libpng gets the same, untouched one.
    auto texture = std::make_shared<Texture>();
    {
        std::string error;
        switch (DecodeCommon(bytes, size, *texture, error)) {
            case Common::Decoded: texture->name = name; return texture;
            case Common::Broken: LogWarning("cannot decode image " + name + ": " + error); return nullptr;
            case Common::NotCommon: break;
        }
    }
    Source src{bytes, size, 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows;
    bool ok = false;
    if (png && info) {
        png_set_read_fn(png, &src, ReadBytes);
        ok = ReadInto(png, info, *texture, rows);
    } else {
        std::strncpy(src.error, "out of memory", sizeof src.error - 1);
    }
    // Runs after success and failure alike; the message stays readable below because it lives in
    // `src`, not in the png struct.
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    if (!ok) {
        LogWarning("cannot decode image " + name + ": " + src.error);
        return nullptr;
    }
    texture->name = name;
    return texture;
}

}  // namespace engine

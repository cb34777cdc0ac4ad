/*
 * Decodes a PNG held in memory and encodes the same pixels again, with the row filters limited to
 * none, sub and up. Read fills a Picture and Write encodes it, both through in-memory callbacks
 * and under Guarded, which turns a libpng error into false. When either step fails, the caller
 * gets the input bytes back, so the result is never worse than what came in.
 */
#include "tools/artgen/PngRefilter.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace tools {
namespace {

// Refers to the caller's bytes, which must outlive the read. at never passes their size.
struct Reader {
    const std::string& bytes;
    size_t at = 0;
};

void ReadBytes(png_structp png, png_bytep out, size_t count) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    // libpng expects exactly count bytes or an error; png_error does not return but jumps back
    // into Guarded.
    if (count > r->bytes.size() - r->at) png_error(png, "file ends early");
    std::memcpy(out, r->bytes.data() + r->at, count);
    r->at += count;
}

void WriteBytes(png_structp png, png_bytep data, size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), count);
}

// Nothing to flush for a string, but libpng needs a function here: its default one would treat the
// io pointer as a FILE.
void Flush(png_structp) {}

// rows points into pixels, so pixels must not be resized once the rows are set.
struct Picture {
    png_uint_32 width = 0, height = 0;
    int colour = 0;
    std::vector<png_byte> pixels;
    std::vector<png_bytep> rows;
};

// Runs `body` with libpng's error jump set: false when the structs were not
// made or libpng gave up on the picture.
template <class Body>
bool Guarded(png_structp png, png_infop info, Body&& body) {
    if (!png || !info) return false;
    // The jump is only valid while this function is active, which is why body runs inside it. A
    // jump skips destructors, so objects that own memory belong outside body, as the vectors in
    // Picture do.
    if (setjmp(png_jmpbuf(png))) return false;
    return body();
}

// Raw rows, no transform; false for layouts other than 8-bit RGB(A) without interlace.
bool Read(const std::string& bytes, Picture& p) {
    Reader reader{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool ok = Guarded(png, info, [&] {
        png_set_read_fn(png, &reader, ReadBytes);
        png_read_info(png, info);
        int depth = 0, interlace = 0;
        png_get_IHDR(png, info, &p.width, &p.height, &depth, &p.colour, &interlace, nullptr, nullptr);
        // Pictures with transparency, gamma or colour profile chunks are turned down too, because
        // Write does not carry those over and the colours could change.
        const bool plain = depth == 8 && interlace == PNG_INTERLACE_NONE &&
                           (p.colour == PNG_COLOR_TYPE_RGB || p.colour == PNG_COLOR_TYPE_RGB_ALPHA) &&
                           png_get_valid(png, info, PNG_INFO_tRNS | PNG_INFO_gAMA | PNG_INFO_sRGB | PNG_INFO_iCCP) == 0;
        if (!plain) return false;
        const size_t stride = png_get_rowbytes(png, info);
        // Rows lie one after another without gaps: 100 RGBA pixels make a stride of 400 bytes.
        p.pixels.resize(stride * p.height);
        p.rows.resize(p.height);
        for (png_uint_32 y = 0; y < p.height; ++y) p.rows[y] = &p.pixels[y * stride];
        png_read_image(png, p.rows.data());
        png_read_end(png, nullptr);
        return true;
    });
    // Runs after failures as well, and passes null for a struct that was never made.
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    return ok;
}

bool Write(Picture& p, std::string& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool ok = Guarded(png, info, [&] {
        png_set_write_fn(png, &out, WriteBytes, Flush);
        png_set_IHDR(png, info, p.width, p.height, 8, p.colour, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        // libpng may choose among these three for each row. Average and Paeth, which cost more to
        // undo, are left out.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP);
        png_write_info(png, info);
        png_write_image(png, p.rows.data());
        png_write_end(png, nullptr);
        return true;
    });
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    return ok;
}

}  // namespace

std::string RefilterForFastDecoding(const std::string& png) {
    Picture p;
    std::string out;
    // Write runs only after a full read. A failed write may leave part of a file in out, which is
    // then discarded.
    if (!Read(png, p) || !Write(p, out)) return png;
    return out;
}

}  // namespace tools

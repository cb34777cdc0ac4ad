/*
 * Turns JSON picture descriptions into PNG bytes with cairo. Draw and DrawThumbnail each choose a
 * canvas size and a transform, then hand Render a callback that draws the shapes in order, later
 * ones over earlier ones. For each shape, Outline sets the current path, which DrawShape then
 * fills and strokes. Helpers report bad input by throwing; Render catches that while painting,
 * frees the cairo objects and returns the message. The finished PNG goes through
 * RefilterForFastDecoding.
 */
#include "tools/artgen/PictureDrawer.h"

#include <cairo.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/engine/Fields.h"
#include "tools/artgen/PngRefilter.h"

namespace tools {
namespace {

using nlohmann::json;

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// The text is tried as a palette name first and otherwise parsed as a hex colour. The lookup goes
// one step: a palette entry must itself be a hex colour, not another name.
Rgba ColourOf(const std::map<std::string, std::string>& palette, const json& value) {
    std::string text = value.get<std::string>();
    if (auto it = palette.find(text); it != palette.end()) text = it->second;
    engine::Color c;
    if (!engine::ParseHexColor(text, c)) throw std::invalid_argument("not a colour: " + text);
    return {c.r, c.g, c.b, c.a};
}

// Operators and numbers must be separated by white space, as in "M 0 0 L 10 0 Z", and each
// operator needs its own letter.
void PathFromText(cairo_t* cr, const std::string& text) {
    std::istringstream in(text);
    std::string op;
    auto num = [&] {
        double v;
        if (!(in >> v)) throw std::invalid_argument("path numbers missing in: " + text);
        return v;
    };
    while (in >> op) {
        // Each number is read into a variable of its own, in order. Calls to num() placed directly
        // among the arguments could be evaluated in any order and swap x and y.
        if (op == "M") { double x = num(), y = num(); cairo_move_to(cr, x, y); }
        else if (op == "L") { double x = num(), y = num(); cairo_line_to(cr, x, y); }
        else if (op == "Q") {
            double cx = num(), cy = num(), x = num(), y = num(), x0, y0;
            cairo_get_current_point(cr, &x0, &y0);
            // Cairo has only cubic curves, so both control points are placed two thirds of the way
            // from an end point to the quadratic one. From (0, 0) with control (30, 60) to (60,
            // 0), they become (20, 40) and (40, 40).
            cairo_curve_to(cr, x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0), x + 2.0 / 3 * (cx - x),
                           y + 2.0 / 3 * (cy - y), x, y);
        } else if (op == "C") {
            double a = num(), b = num(), c = num(), d = num(), x = num(), y = num();
            cairo_curve_to(cr, a, b, c, d, x, y);
        } else if (op == "Z") cairo_close_path(cr);
        else throw std::invalid_argument("unknown path op " + op);
    }
}

// Builds the shape's outline as the current path; false for open lines.
bool Outline(cairo_t* cr, const json& s) {
    if (s.contains("rect")) {
        auto r = s["rect"].get<std::vector<double>>();
        // The radius is held to half the shorter side: a 100 by 20 rect with "r" 30 gets 10. A
        // radius of 0 leaves square corners.
        double rad = std::min({s.value("r", 0.0), r[2] / 2, r[3] / 2});
        cairo_new_sub_path(cr);
        // Angles run clockwise because y points down, starting at the top right corner. cairo_arc
        // joins each arc to the previous one with a straight line, which makes the sides.
        cairo_arc(cr, r[0] + r[2] - rad, r[1] + rad, rad, -M_PI / 2, 0);
        cairo_arc(cr, r[0] + r[2] - rad, r[1] + r[3] - rad, rad, 0, M_PI / 2);
        cairo_arc(cr, r[0] + rad, r[1] + r[3] - rad, rad, M_PI / 2, M_PI);
        cairo_arc(cr, r[0] + rad, r[1] + rad, rad, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    } else if (s.contains("ellipse")) {
        auto e = s["ellipse"].get<std::vector<double>>();
        // A unit circle is stretched to the two radii. The scale is undone before stroking, or the
        // line would be thicker along one axis; the path itself survives the restore.
        cairo_save(cr);
        cairo_translate(cr, e[0], e[1]);
        cairo_scale(cr, e[2], e[3]);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    } else if (s.contains("poly") || s.contains("line")) {
        const bool closed = s.contains("poly");
        const auto& pts = closed ? s["poly"] : s["line"];
        for (size_t i = 0; i < pts.size(); ++i)
            (i ? cairo_line_to : cairo_move_to)(cr, pts[i][0].get<double>(), pts[i][1].get<double>());
        if (closed) cairo_close_path(cr);
        // An open line is never filled, even when it has a "fill".
        return closed;
    } else if (s.contains("path")) {
        PathFromText(cr, s["path"].get<std::string>());
    } else {
        throw std::invalid_argument("shape without geometry: " + s.dump());
    }
    // A "path" counts as fillable even without a Z, since cairo closes open parts itself when
    // filling.
    return true;
}

void DrawShape(cairo_t* cr, const json& s, const std::map<std::string, std::string>& palette) {
    // Multiplies the alpha of the colour itself: 0.5 here on a colour of 0.5 paints at 0.25.
    const double alpha = s.value("alpha", 1.0);
    cairo_new_path(cr);
    const bool closed = Outline(cr, s);
    if (closed && s.contains("fill")) {
        const json& fill = s["fill"];
        if (fill.is_object()) {
            Rgba a = ColourOf(palette, fill["from"]), b = ColourOf(palette, fill["to"]);
            double x1, top, x2, bottom;
            // The gradient spans the height of this shape, not of the picture, so "from" sits at
            // its top edge and "to" at its bottom edge.
            cairo_path_extents(cr, &x1, &top, &x2, &bottom);
            cairo_pattern_t* grad = cairo_pattern_create_linear(0, top, 0, bottom);
            cairo_pattern_add_color_stop_rgba(grad, 0, a.r, a.g, a.b, a.a * alpha);
            cairo_pattern_add_color_stop_rgba(grad, 1, b.r, b.g, b.b, b.a * alpha);
            cairo_set_source(cr, grad);
            cairo_fill_preserve(cr);
            // The context holds its own reference to the pattern; this gives up ours.
            cairo_pattern_destroy(grad);
        } else {
            Rgba c = ColourOf(palette, fill);
            cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
            // Keeps the path, which the stroke below still needs.
            cairo_fill_preserve(cr);
        }
    }
    if (s.contains("stroke")) {
        Rgba c = ColourOf(palette, s["stroke"]);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
        cairo_set_line_width(cr, s.value("width", 3.0));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

// Cairo hands over the PNG in pieces, so each call appends to the string behind closure.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Paints on a fresh transparent surface and encodes it. Exceptions stop here so that the context
// and the surface are destroyed on every path.
template <class Paint>
std::optional<std::string> Render(int w, int h, Paint&& paint, std::string& error) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    std::optional<std::string> png;
    try {
        paint(cr);
        cairo_surface_flush(surface);
        // The string has to exist before the writer can append to it.
        png.emplace();
        cairo_surface_write_to_png_stream(surface, AppendBytes, &*png);
        *png = RefilterForFastDecoding(*png);
    } catch (const std::exception& e) {
        error = e.what();
        // Drops whatever was encoded so far, so the caller never gets half a picture.
        png.reset();
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return png;
}

void DrawShapes(cairo_t* cr, const json& picture, const std::map<std::string, std::string>& palette) {
    for (const auto& s : picture.at("shapes")) DrawShape(cr, s, palette);
}

}  // namespace

std::optional<std::string> PictureDrawer::Draw(const json& picture, std::string& error) const {
    const double scale = picture.value("scale", 1.0);
    // The canvas is rounded to whole pixels: a width of 101 at scale 0.5 gives 51. The shapes keep
    // their unscaled coordinates, since the context is scaled instead.
    const int w = static_cast<int>(std::lround(picture.at("size")[0].get<double>() * scale));
    const int h = static_cast<int>(std::lround(picture.at("size")[1].get<double>() * scale));
    return Render(w, h, [&](cairo_t* cr) {
        cairo_scale(cr, scale, scale);
        DrawShapes(cr, picture, palette_);
    }, error);
}

std::optional<std::string> PictureDrawer::DrawThumbnail(const json& picture, const json& thumb, std::string& error) const {
    const int side = thumb.value("size", 128);
    const double w = picture.at("size")[0].get<double>(), h = picture.at("size")[1].get<double>();
    return Render(side, side, [&](cairo_t* cr) {
        // The inset of 2 leaves room for the outline, which is 2 wide and centred on the edge. The
        // colour names used here must be in the palette, as they are not hex colours.
        json card = {{"rect", {2, 2, side - 4, side - 4}}, {"r", side / 6.0},
                     {"fill", {{"from", thumb.value("card", "card")}, {"to", thumb.value("cardTo", "cardShade")}}},
                     {"stroke", "cardLine"}, {"width", 2}};
        DrawShape(cr, card, palette_);
        // The longer side takes 80 percent of the square and the rest is split evenly. For a 200
        // by 100 picture at side 128, fit is 0.512, the drawing is 102.4 by 51.2 and the offsets
        // are 12.8 and 38.4.
        const double fit = (side * 0.8) / std::max(w, h);
        cairo_translate(cr, (side - w * fit) / 2, (side - h * fit) / 2);
        cairo_scale(cr, fit, fit);
        DrawShapes(cr, picture, palette_);
    }, error);
}

}  // namespace tools

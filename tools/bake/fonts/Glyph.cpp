#include "tools/bake/fonts/Glyph.h"

#include <fmt/format.h>
#include <glib.h>

#include <cmath>

namespace bake {
namespace {

/// Characters from here on are Chinese or Japanese.
constexpr char32_t kFirstWideCharacter = 0x2e80;
/// Their many strokes need more room than Latin letters of the same line.
constexpr double kWideScale = 1.18;
/// Their typeface has no bold, so their strokes are thickened by this share of the size.
constexpr double kWideThickening = 0.035;
/// The lower colour begins this share of the size above the baseline.
constexpr double kLowerPart = 0.3;

void setColour(cairo_t* context, Pixel colour) {
    cairo_set_source_rgb(context, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
}

void selectTypeface(cairo_t* context, bool wide, double size) {
    cairo_select_font_face(context, wide ? "WenQuanYi Micro Hei" : "DejaVu Serif",
                           CAIRO_FONT_SLANT_NORMAL,
                           wide ? CAIRO_FONT_WEIGHT_NORMAL : CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, wide ? size * kWideScale : size);
}

/// The character's glyph in the selected typeface, at the origin.
cairo_glyph_t findGlyph(cairo_t* context, char32_t character, const Location& where) {
    char utf8[6];
    const int length = g_unichar_to_utf8(character, utf8);
    cairo_glyph_t glyph{};
    cairo_glyph_t* glyphs = &glyph;
    int count = 1;
    cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(context), 0, 0, utf8, length, &glyphs,
                                     &count, nullptr, nullptr, nullptr);
    if (glyph.index == 0) {
        throw BakeError(where, fmt::format("the typeface lacks U+{:04X}", unsigned(character)));
    }
    return glyph;
}

void paintShape(cairo_t* context, const cairo_glyph_t& glyph, Pixel colour, double thickening) {
    setColour(context, colour);
    cairo_glyph_path(context, &glyph, 1);
    cairo_set_line_width(context, thickening);
    cairo_stroke_preserve(context);
    cairo_fill(context);
}

}  // namespace

int Lettering::lineHeight() const {
    return int(std::lround(size * 1.4));
}

int Lettering::baseline() const {
    return int(std::lround(size * 1.07));
}

Glyph drawGlyph(char32_t character, const Lettering& lettering) {
    const bool wide = character >= kFirstWideCharacter;
    const double thickening = wide ? lettering.size * kWideThickening : 0;
    // Room for the widest letter, whose pen stands one margin in.
    const int margin = int(lettering.size);
    const int side = 2 * margin + lettering.lineHeight();
    const Canvas canvas(side, side);
    cairo_t* context = canvas.context();
    selectTypeface(context, wide, lettering.size);
    const cairo_glyph_t glyph = findGlyph(context, character, lettering.where);
    cairo_text_extents_t extents;
    cairo_glyph_extents(context, &glyph, 1, &extents);

    // Letters stand a little apart, so that an outline does not eat into the letter before it.
    const double spacing = lettering.outline / 2 + thickening;
    cairo_translate(context, margin + spacing / 2, margin + lettering.baseline());
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    paintShape(context, glyph, lettering.ink, 2 * lettering.outline + thickening);
    paintShape(context, glyph, lettering.upper, thickening);
    cairo_rectangle(context, -margin, -std::round(lettering.size * kLowerPart), side, side);
    cairo_clip(context);
    paintShape(context, glyph, lettering.lower, thickening);

    const Image image = canvas.toImage();
    Box box = image.visibleBox();
    box = box.width == 0 ? Box{margin, margin, 1, 1}
                         : Box{box.x - 1, box.y - 1, box.width + 2, box.height + 2};
    return {image.cropped(box), box.x - margin, box.y - margin,
            int(std::lround(extents.x_advance + spacing))};
}

}  // namespace bake

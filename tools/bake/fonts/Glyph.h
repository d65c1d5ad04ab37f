/// Draws one outlined letter of a bitmap font.
#pragma once

#include <string>

#include "tools/bake/core/Errors.h"
#include "tools/bake/core/Image.h"

namespace bake {

/// Lengths are in texels.
struct Lettering {
    double size = 0;
    double outline = 0;
    Pixel upper, lower, ink;
    Location where;

    int lineHeight() const;
    int baseline() const;
};

struct Glyph {
    Image image;
    int left = 0;  ///< From the pen.
    int top = 0;   ///< From the top of the line.
    int advance = 0;
};

/// It is an error if the typeface has no such character.
Glyph drawGlyph(char32_t character, const Lettering& lettering);

}  // namespace bake

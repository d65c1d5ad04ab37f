/// Turns a self-contained SVG document into pixels.
#pragma once

#include <string>

#include "tools/bake/core/Errors.h"
#include "tools/bake/core/Image.h"

namespace bake {

struct SvgDocument {
    std::string text;  ///< Holds all that the picture depends on, so it serves as a fingerprint.
    int width = 0;
    int height = 0;
    Location where;
};

/// A `<text data-fit="width">` that is wider than that is shrunk to fit. Safe on any thread.
Image renderSvg(const SvgDocument& document);

}  // namespace bake

/*
 * Converts between straight pixels, in which images are kept, and the premultiplied words that
 * cairo draws with. An image is converted on its way into a canvas and back on its way out, so
 * partly transparent colours may shift slightly.
 */
#include "tools/bake/core/Image.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

/// Cairo keeps a pixel as one premultiplied word, with alpha in the top byte and blue in the
/// lowest.
uint32_t toCairo(Pixel pixel) {
    // A channel of 200 at alpha 128 becomes (25600 + 127) / 255 = 100, and fromCairo turns that
    // into (25500 + 64) / 128 = 199.
    const auto scaled = [&](uint32_t channel) { return (channel * pixel.a + 127) / 255; };
    return uint32_t(pixel.a) << 24 | scaled(pixel.r) << 16 | scaled(pixel.g) << 8 | scaled(pixel.b);
}

Pixel fromCairo(uint32_t word) {
    const uint32_t alpha = word >> 24;
    // Nothing is left of the colour here, and the division below needs an alpha above zero.
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](int shift) {
        return uint8_t(std::min(255U, ((word >> shift & 0xff) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

/// Rows of 32-bit pixels have no padding, so a surface is one run of words.
uint32_t* wordsOf(cairo_surface_t* surface) {
    // Cairo must finish pending drawing before its memory is touched directly.
    cairo_surface_flush(surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
}

}  // namespace

Box Image::visibleBox() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                // Right and bottom are exclusive, so right stays 0 only if no pixel was visible. A
                // single one at (3, 5) gives the box 3, 5, 1, 1.
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    return right == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

// The box must lie within the image, as the copy goes by rows and checks no bounds.
Image Image::cropped(const Box& box) const {
    Image part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        std::copy_n(&at(box.x, box.y + y), box.width, &part.at(0, y));
    }
    return part;
}

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {
    // A context made for a failed surface takes over its error, so one test covers both.
    if (cairo_status(context()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a canvas of " + std::to_string(width) + " x " +
                                 std::to_string(height));
    }
}

void Canvas::paint(const Image& image, double x, double y) {
    const Canvas source(image.width, image.height);
    std::ranges::transform(image.pixels, wordsOf(source.surface_.get()), toCairo);
    // Tells cairo that the pixels were changed behind its back, so that it uses no stale copy.
    cairo_surface_mark_dirty(source.surface_.get());
    cairo_save(context());
    cairo_set_source_surface(context(), source.surface_.get(), x, y);
    cairo_paint(context());
    cairo_restore(context());
}

Image Canvas::toImage() const {
    Image image(cairo_image_surface_get_width(surface_.get()),
                cairo_image_surface_get_height(surface_.get()));
    const uint32_t* words = wordsOf(surface_.get());
    std::transform(words, words + image.pixels.size(), image.pixels.begin(), fromCairo);
    return image;
}

}  // namespace bake

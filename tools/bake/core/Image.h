/// A picture in memory, and a cairo canvas to draw one on.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace bake {

/// Straight (not premultiplied) alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// In pixels, from the upper left.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  ///< Row by row from the top.

    Image() = default;
    /// A transparent image.
    Image(int columns, int rows) : width(columns), height(rows), pixels(size_t(columns) * rows) {}

    Pixel& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// The smallest box around all that is not transparent; empty if there is nothing.
    Box visibleBox() const;
    Image cropped(const Box& box) const;
};

class Canvas {
public:
    /// A transparent canvas, with the origin at the upper left.
    Canvas(int width, int height);

    cairo_t* context() const { return context_.get(); }

    /// Draws an image with its upper left corner at (x, y), under the current transformation.
    void paint(const Image& image, double x, double y);

    Image toImage() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace bake

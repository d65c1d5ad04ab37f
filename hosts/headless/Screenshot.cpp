/*
 * Writes the pixels as an RGB file with libpng's simplified interface.
 */
#include "hosts/headless/Screenshot.h"

#include <png.h>

#include <stdexcept>

void Screenshot::writePng(const std::filesystem::path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // PNG rows start at the top, these at the bottom. A negative stride, -1920 for a width of 640,
    // flips them without a copy.
    const int bottomUpStride = -width * static_cast<int>(sizeof(Pixel));
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), bottomUpStride, nullptr)) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + image.message);
    }
}

/// Pixels in memory, and the decoding of picture files.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

/// Red, green, blue and alpha bytes, row by row from the top; the alpha is not premultiplied.
struct Image {
    static constexpr int kChannels = 4;

    /// A clear image.
    Image(int width, int height)
        : width(width), height(height), bytes(std::size_t{kChannels} * width * height) {}

    int width;
    int height;
    std::vector<std::uint8_t> bytes;
};

/// Receives the rows from `top` on of a picture that is `pictureHeight` high.
using StripSink = std::function<void(const Image& strip, int top, int pictureHeight)>;

/// Decodes a PNG file or a compressed PVR texture, and returns false when it is malformed. It goes
/// strip by strip, because touching fresh memory for a whole sheet costs more than decoding it.
bool decodeImage(std::string_view file, const StripSink& sink);

}  // namespace engine

/// Pixels in memory, and the decoding of picture files.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Red, green, blue and alpha bytes, row by row from the top.
struct Image {
    static constexpr int kChannels = 4;

    /// A clear image.
    Image(int width, int height)
        : width(width), height(height), bytes(std::size_t{kChannels} * width * height) {}

    int width;
    int height;
    std::vector<std::uint8_t> bytes;
    /// The colours are already multiplied by their alpha, as some tools write them.
    bool premultiplied = false;
};

/// Receives the rows from `top` on of a picture that is `pictureHeight` high.
using StripSink = std::function<void(const Image& strip, int top, int pictureHeight)>;

/// Decodes a PNG file or a compressed PVR texture, and returns what keeps it from being read, such
/// as "is malformed", or nothing once it has been. It goes strip by strip, because touching fresh
/// memory for a whole sheet costs more than decoding it. `premultiplied` tells that the file's
/// colours are multiplied by their alpha already; a PVR texture can also say so itself.
std::optional<std::string> decodeImage(std::string_view file, const StripSink& sink,
                                       bool premultiplied = false);

}  // namespace engine

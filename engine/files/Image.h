/// Pixels in memory, and the decoding of picture files.
#pragma once

#include <cstdint>
#include <optional>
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

/// Decodes a PNG file or a compressed PVR texture. Yields nothing when it is malformed.
std::optional<Image> decodeImage(std::string_view file);

}  // namespace engine

#include "engine/files/Image.h"

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <string>

namespace engine {
namespace {

/// No device that we run on takes a larger texture, so a larger size is a garbled one.
constexpr std::uint32_t kLongestSide = 4096;

constexpr std::string_view kArchiveMagic = "CCZ!";
constexpr std::size_t kArchiveHeaderSize = 16;
constexpr std::size_t kPvrHeaderSize = 52;
constexpr std::uint32_t kPvrRgba4444 = 0x10;
constexpr std::uint32_t kPvrRgba8888 = 0x12;

bool isSaneSize(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
}

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes) {
        value = value << 8U | static_cast<std::uint8_t>(byte);
    }
    return value;
}

std::uint32_t littleEndian(std::string_view bytes) {
    return bigEndian(std::string(bytes.rbegin(), bytes.rend()));
}

std::optional<Image> decodePng(std::string_view file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) {
        return std::nullopt;
    }
    if (!isSaneSize(png.width, png.height)) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.bytes.data(), 0, nullptr)) {
        return std::nullopt;
    }
    return image;
}

std::optional<std::string> unpackArchive(std::string_view file) {
    if (file.size() < kArchiveHeaderSize || bigEndian(file.substr(4, 2)) != 0) {
        return std::nullopt;
    }
    uLongf size = bigEndian(file.substr(12, 4));
    if (size > kPvrHeaderSize + std::size_t{Image::kChannels} * kLongestSide * kLongestSide) {
        return std::nullopt;
    }
    std::string unpacked(size, '\0');
    file.remove_prefix(kArchiveHeaderSize);
    const int result = uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &size,
                                  reinterpret_cast<const Bytef*>(file.data()), file.size());
    if (result != Z_OK || size != unpacked.size()) {
        return std::nullopt;
    }
    return unpacked;
}

/// Each pixel is a little-endian word with red in its highest four bits.
void widen4444(std::string_view pixels, Image& image) {
    constexpr unsigned kNibbleToByte = 0x11;
    for (std::size_t in = 0, out = 0; out < image.bytes.size(); in += 2) {
        const unsigned low = static_cast<std::uint8_t>(pixels[in]);
        const unsigned high = static_cast<std::uint8_t>(pixels[in + 1]);
        for (const unsigned nibble : {high >> 4U, high & 0xFU, low >> 4U, low & 0xFU}) {
            image.bytes[out++] = nibble * kNibbleToByte;
        }
    }
}

std::optional<Image> decodePvr(std::string_view file) {
    if (file.size() < kPvrHeaderSize || file.substr(44, 4) != "PVR!") {
        return std::nullopt;
    }
    const std::uint32_t height = littleEndian(file.substr(4, 4));
    const std::uint32_t width = littleEndian(file.substr(8, 4));
    const std::uint32_t format = littleEndian(file.substr(16, 1));
    if (!isSaneSize(width, height)) {
        return std::nullopt;
    }
    Image image(static_cast<int>(width), static_cast<int>(height));
    const std::string_view pixels = file.substr(kPvrHeaderSize);
    if (format == kPvrRgba8888 && pixels.size() >= image.bytes.size()) {
        std::memcpy(image.bytes.data(), pixels.data(), image.bytes.size());
    } else if (format == kPvrRgba4444 && pixels.size() >= image.bytes.size() / 2) {
        widen4444(pixels, image);
    } else {
        return std::nullopt;
    }
    return image;
}

}  // namespace

std::optional<Image> decodeImage(std::string_view file) {
    if (!file.starts_with(kArchiveMagic)) {
        return decodePng(file);
    }
    const std::optional<std::string> texture = unpackArchive(file);
    return texture ? decodePvr(*texture) : std::nullopt;
}

}  // namespace engine

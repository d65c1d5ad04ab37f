/*
 * Encodes images in memory, either as PNG or as a 16-bit texture that is compressed and wrapped in
 * a small header. The texture path loses colour depth, as it keeps four bits a channel; the PNG
 * path keeps all eight. Both return the bytes as a string and throw if their library fails.
 */
#include "tools/bake/core/ImageFormats.h"

#include <png.h>
#include <zlib.h>

#include <stdexcept>

namespace bake {
namespace {

// The lowest byte goes first: 0x1234 in two bytes is written as 34 12, where the big-endian twin
// writes 12 34.
void appendLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += char(value >> 8 * i);
    }
}

void appendBigEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out += char(value >> 8 * i);
    }
}

std::string encodePvr(const Image& image) {
    constexpr uint32_t kHeaderSize = 52;
    constexpr uint32_t kRgba4444WithAlpha = 0x8010;
    constexpr uint32_t kTag = 0x21525650;  // "PVR!"
    // Thirteen fields of four bytes make up the 52 that the first of them states, so the two must
    // change together.
    const uint32_t header[] = {kHeaderSize,
                               uint32_t(image.height),
                               uint32_t(image.width),
                               0,  // mipmaps
                               kRgba4444WithAlpha,
                               uint32_t(image.pixels.size() * 2),
                               16,  // bits a pixel, then the four channels' masks
                               0xf000,
                               0x0f00,
                               0x00f0,
                               0x000f,
                               kTag,
                               1};  // surfaces
    std::string out;
    for (const uint32_t field : header) {
        appendLittleEndian(out, field, 4);
    }
    // Rounds to the nearest of sixteen levels, which lie 17 apart: 127 gives 7, 128 gives 8 and
    // 255 gives 15. An opaque pixel of 255, 128, 0 thus becomes 0xf80f.
    const auto nibble = [](uint32_t channel) { return (channel + 8) / 17; };
    for (const Pixel& p : image.pixels) {
        appendLittleEndian(
            out, nibble(p.r) << 12 | nibble(p.g) << 8 | nibble(p.b) << 4 | nibble(p.a), 2);
    }
    return out;
}

std::string deflated(const std::string& data) {
    // Room for the worst case; compress then sets the size to what it used, and the string is cut
    // to that.
    uLongf size = compressBound(data.size());
    std::string out(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size,
                 reinterpret_cast<const Bytef*>(data.data()), data.size()) != Z_OK) {
        throw std::runtime_error("cannot compress a texture");
    }
    out.resize(size);
    return out;
}

}  // namespace

std::string encodePng(const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    // Unfiltered rows suit flat colours, and are quicker both to write and to load.
    png.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string out(size, '\0');
    // The first zero keeps eight bits a channel, and the second says that rows follow each other
    // without padding.
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + png.message);
    }
    out.resize(size);
    return out;
}

std::string encodePvrCcz(const Image& image) {
    const std::string texture = encodePvr(image);
    // Unlike the texture inside, this header has its numbers in big-endian order.
    std::string out = "CCZ!";
    appendBigEndian(out, 0, 2);  // method: zlib
    appendBigEndian(out, 2, 2);  // version
    appendBigEndian(out, 0, 4);  // reserved
    // The length before compression, which tells a loader how much room to set aside.
    appendBigEndian(out, texture.size(), 4);
    return out + deflated(texture);
}

}  // namespace bake

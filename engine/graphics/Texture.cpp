#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <array>
#include <vector>

#include "engine/files/Image.h"

namespace engine {
namespace {

/// A byte scaled by an alpha and rounded to a channel whose highest value is `Max`.
template <unsigned Max>
constexpr unsigned premultiplied(unsigned value, unsigned alpha) {
    constexpr unsigned kFull = 255 * 255;
    return (value * alpha * Max + kFull / 2) / kFull;
}

std::array<std::uint8_t, 4> pack8888(unsigned r, unsigned g, unsigned b, unsigned a) {
    const auto channel = [a](unsigned value) -> std::uint8_t {
        return premultiplied<255>(value, a);
    };
    return {channel(r), channel(g), channel(b), channel(255)};
}

std::uint16_t pack4444(unsigned r, unsigned g, unsigned b, unsigned a) {
    return premultiplied<15>(r, a) << 12U | premultiplied<15>(g, a) << 8U |
           premultiplied<15>(b, a) << 4U | premultiplied<15>(255, a);
}

std::uint16_t pack565(unsigned r, unsigned g, unsigned b, unsigned a) {
    return premultiplied<31>(r, a) << 11U | premultiplied<63>(g, a) << 5U | premultiplied<31>(b, a);
}

template <auto Pack>
auto packed(const Image& image) {
    std::vector<decltype(Pack(0, 0, 0, 0))> pixels(image.bytes.size() / Image::kChannels);
    const std::uint8_t* in = image.bytes.data();
    for (auto& pixel : pixels) {
        pixel = Pack(in[0], in[1], in[2], in[3]);
        in += Image::kChannels;
    }
    return pixels;
}

bool isFullyOpaque(const Image& image) {
    for (std::size_t alpha = 3; alpha < image.bytes.size(); alpha += Image::kChannels) {
        if (image.bytes[alpha] != kOpaque) {
            return false;
        }
    }
    return true;
}

}  // namespace

Texture::Texture(const Image& image, PixelFormat format)
    : size_(image.width, image.height),
      opaque_(format == PixelFormat::RGB565 || isFullyOpaque(image)) {
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);

    const auto upload = [&image](GLenum channels, GLenum type, const auto& pixels) {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(channels), image.width, image.height, 0,
                     channels, type, pixels.data());
    };
    switch (format) {
        case PixelFormat::RGBA8888:
            upload(GL_RGBA, GL_UNSIGNED_BYTE, packed<pack8888>(image));
            break;
        case PixelFormat::RGBA4444:
            upload(GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, packed<pack4444>(image));
            break;
        case PixelFormat::RGB565:
            upload(GL_RGB, GL_UNSIGNED_SHORT_5_6_5, packed<pack565>(image));
            break;
    }
}

Texture::~Texture() {
    glDeleteTextures(1, &handle_);
}

void Texture::write(int x, int y, const Image& image) const {
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    packed<pack8888>(image).data());
}

}  // namespace engine

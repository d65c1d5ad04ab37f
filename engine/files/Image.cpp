#include "engine/files/Image.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <optional>
#include <string>

namespace engine {
namespace {

/// No device that we run on takes a larger texture, so a larger size is a garbled one.
constexpr std::uint32_t kLongestSide = 4096;

/// Few enough to stay in the processor's cache.
constexpr int kStripRows = 16;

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

/// libpng reports an error by a long jump, so nothing with a destructor may live in the two
/// functions that it can jump out of.
class PngReader {
public:
    explicit PngReader(std::string_view file) : unread_(file) {
        png_set_read_fn(png_, &unread_, supply);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    bool readHeader() {
        if (setjmp(png_jmpbuf(png_))) {
            return false;
        }
        png_set_user_limits(png_, kLongestSide, kLongestSide);
        png_read_info(png_, info_);
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, UINT8_MAX, PNG_FILLER_AFTER);
        passes_ = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        return true;
    }

    int width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
    int height() const { return static_cast<int>(png_get_image_height(png_, info_)); }
    /// An interlaced picture can only be read whole.
    int rowsAtOnce() const { return passes_ > 1 ? height() : kStripRows; }

    bool readRows(Image& strip) {
        if (setjmp(png_jmpbuf(png_))) {
            return false;
        }
        for (int row = 0; row < passes_ * strip.height; ++row) {
            const int start = row % strip.height * strip.width * Image::kChannels;
            png_read_row(png_, &strip.bytes[start], nullptr);
        }
        return true;
    }

private:
    static void supply(png_structp png, png_bytep out, std::size_t count) {
        auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
        if (count > unread.size()) {
            png_error(png, "truncated");
        }
        std::memcpy(out, unread.data(), count);
        unread.remove_prefix(count);
    }
    static void giveUp(png_structp png, const char* /*reason*/) { png_longjmp(png, 1); }
    static void ignore(png_structp /*png*/, const char* /*warning*/) {}

    std::string_view unread_;
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignore);
    png_infop info_ = png_create_info_struct(png_);
    int passes_ = 1;
};

bool decodePng(std::string_view file, const StripSink& sink) {
    PngReader png(file);
    if (!png.readHeader()) {
        return false;
    }
    for (int top = 0; top < png.height(); top += png.rowsAtOnce()) {
        Image strip(png.width(), std::min(png.rowsAtOnce(), png.height() - top));
        if (!png.readRows(strip)) {
            return false;
        }
        sink(strip, top, png.height());
    }
    return true;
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

bool decodeImage(std::string_view file, const StripSink& sink) {
    if (!file.starts_with(kArchiveMagic)) {
        return decodePng(file, sink);
    }
    const std::optional<std::string> texture = unpackArchive(file);
    const std::optional<Image> image = texture ? decodePvr(*texture) : std::nullopt;
    if (image) {
        sink(*image, 0, image->height);
    }
    return image.has_value();
}

}  // namespace engine

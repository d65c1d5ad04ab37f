/*
 * Decodes image files into RGBA pixels and passes them to a sink. decodeImage chooses the path by
 * the first four bytes: an archive is unpacked whole, its PVR header is read and its pixels are
 * converted in one go, while anything else goes to libpng and arrives in strips from the top down.
 * Failures come back as text, and the archive path says more exactly what is wrong. A PNG that
 * breaks off midway may already have delivered strips by the time its failure is returned.
 */
#include "engine/files/Image.h"

#include <png.h>
#include <zlib.h>

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <numeric>
#include <optional>
#include <span>
#include <string>

namespace engine {
namespace {

/// No device that we run on takes a larger texture, so a larger size is a garbled one.
constexpr std::uint32_t kLongestSide = 4096;

/// Few enough to stay in the processor's cache.
constexpr int kStripRows = 16;

constexpr std::string_view kArchiveMagic = "CCZ!";
constexpr std::string_view kEncryptedArchiveMagic = "CCZp";
constexpr std::size_t kArchiveHeaderSize = 16;
/// Both versions of the PVR header have this size.
constexpr std::size_t kPvrHeaderSize = 52;
constexpr std::string_view kPvr3Magic{"PVR\x03", 4};
constexpr std::uint32_t kPvr2Rgba4444 = 0x10;
constexpr std::uint32_t kPvr2Rgba8888 = 0x12;
constexpr std::uint32_t kPvr2Twiddled = 0x200;
constexpr std::uint32_t kPvr3Premultiplied = 0x2;

// Problems are worded as the rest of a sentence whose subject is the file.
const std::string kMalformed = "is malformed";

// Has to pass before an Image is made from a header's numbers: it bounds the allocation and keeps
// both sides within int.
bool isSaneSize(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
}

// Meant for at most four bytes, as earlier ones would be shifted out. The cast keeps bytes from
// 0x80 up from being sign-extended over the rest of the value.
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
    // The member initialisers have already made both handles. libpng keeps the address of unread_,
    // so the reader must not move, which is one reason why it cannot be copied.
    explicit PngReader(std::string_view file) : unread_(file) {
        png_set_read_fn(png_, &unread_, supply);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    bool readHeader() {
        // An error in a libpng call below returns here a second time with a nonzero value. Each
        // method needs its own setjmp, because the jump is valid only while the function that set
        // it is still running.
        if (setjmp(png_jmpbuf(png_))) {
            return false;
        }
        // Set before the header is read, so that libpng itself rejects a larger picture.
        png_set_user_limits(png_, kLongestSide, kLongestSide);
        png_read_info(png_, info_);
        // Together these bring every kind of PNG to 8-bit RGBA: palettes, low bit depths and
        // transparency chunks are expanded, 16-bit samples are cut to 8, grey becomes three
        // channels, and missing alpha is filled in as opaque.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, UINT8_MAX, PNG_FILLER_AFTER);
        passes_ = png_set_interlace_handling(png_);
        // Must come after the requests above, which take effect on the row layout here.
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
        // An interlaced picture takes seven passes over the same rows: with 10 rows the loop runs
        // 70 times, and the remainder leads back to row 0 at each pass. Each pass adds its pixels
        // to what the earlier ones left in the strip, so the strip must hold the whole picture.
        for (int row = 0; row < passes_ * strip.height; ++row) {
            const int start = row % strip.height * strip.width * Image::kChannels;
            png_read_row(png_, &strip.bytes[start], nullptr);
        }
        return true;
    }

private:
    static void supply(png_structp png, png_bytep out, std::size_t count) {
        auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
        // Checked before the copy, as count is libpng's wish and not what is left. png_error does
        // not return; it leads through giveUp to the setjmp of the running method.
        if (count > unread.size()) {
            png_error(png, "truncated");
        }
        std::memcpy(out, unread.data(), count);
        unread.remove_prefix(count);
    }
    // libpng requires that an error handler never returns, hence the jump.
    static void giveUp(png_structp png, const char* /*reason*/) { png_longjmp(png, 1); }
    // Warnings do not stop the decoding.
    static void ignore(png_structp /*png*/, const char* /*warning*/) {}

    std::string_view unread_;
    // Declared before info_, whose initialiser uses it.
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignore);
    png_infop info_ = png_create_info_struct(png_);
    int passes_ = 1;
};

bool decodePng(std::string_view file, const StripSink& sink, bool premultiplied) {
    PngReader png(file);
    if (!png.readHeader()) {
        return false;
    }
    // A plain picture of 40 rows comes in strips of 16, 16 and 8; an interlaced one comes as a
    // single strip of 40. libpng reads rows in sequence, so the strips cannot be taken in another
    // order.
    for (int top = 0; top < png.height(); top += png.rowsAtOnce()) {
        Image strip(png.width(), std::min(png.rowsAtOnce(), png.height() - top));
        // Nothing in the PNG is consulted for this; the caller's word is passed on.
        strip.premultiplied = premultiplied;
        if (!png.readRows(strip)) {
            return false;
        }
        sink(strip, top, png.height());
    }
    return true;
}

/// Unpacks a zlib archive into `unpacked`, and returns what keeps it from being read, if anything.
std::optional<std::string> unpackArchive(std::string_view file, std::string& unpacked) {
    // Tested before the size, so that even a cut-off encrypted archive gets this message.
    if (file.starts_with(kEncryptedArchiveMagic)) {
        return "is an encrypted archive, which the game cannot open";
    }
    if (file.size() < kArchiveHeaderSize) {
        return kMalformed;
    }
    if (bigEndian(file.substr(4, 2)) != 0) {
        return "is packed by another method than zlib, which the game cannot open";
    }
    // The size that the header claims for the unpacked data; uncompress later replaces it with the
    // actual one.
    uLongf size = bigEndian(file.substr(12, 4));
    // Limits the claim to a header and the largest picture before memory is allocated, so that a
    // garbled size cannot ask for gigabytes.
    if (size > kPvrHeaderSize + std::size_t{Image::kChannels} * kLongestSide * kLongestSide) {
        return kMalformed;
    }
    unpacked.assign(size, '\0');
    file.remove_prefix(kArchiveHeaderSize);
    // Data that would unpack to more than the claimed size makes uncompress fail; data that
    // unpacks to less shows in the changed size, which is compared below.
    const int result = uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &size,
                                  reinterpret_cast<const Bytef*>(file.data()), file.size());
    if (result != Z_OK || size != unpacked.size()) {
        return kMalformed;
    }
    return std::nullopt;
}

/// Each pixel is a little-endian word with red in its highest four bits. The game's own textures
/// are all of this kind, so it has a path of its own.
void widen4444(std::string_view pixels, Image& image) {
    // Repeats the four bits in both halves of the byte, so 0xA becomes 0xAA and 0xF becomes the
    // full 0xFF.
    constexpr unsigned kNibbleToByte = 0x11;
    // The output alone ends the loop, so the caller must have checked that there are two input
    // bytes per pixel. The bytes 0C F8 form the word 0xF80C and come out as FF 88 00 CC.
    for (std::size_t in = 0, out = 0; out < image.bytes.size(); in += 2) {
        const unsigned low = static_cast<std::uint8_t>(pixels[in]);
        const unsigned high = static_cast<std::uint8_t>(pixels[in + 1]);
        for (const unsigned nibble : {high >> 4U, high & 0xFU, low >> 4U, low & 0xFU}) {
            image.bytes[out++] = nibble * kNibbleToByte;
        }
    }
}

/// The channels of an uncompressed pixel, in order: `r`, `g`, `b`, `a`, or `l` for a grey level,
/// with their widths in bits. Channels of 8 bits are bytes in that order; narrower ones share a
/// little-endian word, the first in its highest bits.
struct PixelLayout {
    std::string channels;
    std::array<unsigned, 4> bits{};

    // Channels that are not there have width 0, so all four can be summed: 5, 6, 5 and 0 make 16
    // bits, or 2 bytes.
    unsigned bytesPerPixel() const { return std::accumulate(bits.begin(), bits.end(), 0U) / 8; }
    // Looks only at the named channels, of which there may be at most four, or the range would run
    // past bits.
    bool isBytewise() const {
        return std::all_of(bits.begin(), bits.begin() + static_cast<long>(channels.size()),
                           [](unsigned width) { return width == 8; });
    }
    bool is(std::string_view order, std::array<unsigned, 4> widths) const {
        return channels == order && bits == widths;
    }
    std::string name() const {
        std::string text;
        // Gives r5g6b5 for the channels rgb with widths 5, 6 and 5.
        for (std::size_t i = 0; i < channels.size(); ++i) {
            text += fmt::format("{}{}", channels[i], bits.at(i));
        }
        return text;
    }
};

/// A value of `width` bits stretched to a byte.
std::uint8_t widened(unsigned value, unsigned width) {
    // The width must be 1 to 8; a width of 0 would make this 0 and the division below invalid.
    const unsigned most = (1U << width) - 1;
    // Adding half the divisor rounds to the nearest: 16 of 5 bits gives 4095 / 31, which is 132.
    // The highest value always becomes 255.
    return static_cast<std::uint8_t>((value * UINT8_MAX + most / 2) / most);
}

bool isReadable(const PixelLayout& layout) {
    // Capped at four, because this runs before the channel count is tested.
    const auto widths =
        std::span(layout.bits).first(std::min(layout.channels.size(), std::size_t{4}));
    const unsigned total = std::accumulate(widths.begin(), widths.end(), 0U);
    const bool fits = std::all_of(widths.begin(), widths.end(),
                                  [](unsigned width) { return width > 0 && width <= 8; });
    // The count must be tested before isBytewise is called, which relies on it. Narrow channels
    // have to fill 16 bits exactly, so r5g6b5 passes and r4g4b4, with 12, does not.
    return !layout.channels.empty() && layout.channels.size() <= layout.bits.size() &&
           layout.channels.find_first_not_of("rgbal") == std::string::npos && fits &&
           (layout.isBytewise() || total == 16);
}

/// Any layout that `isReadable` accepts. An image without colour channels is white, so that a
/// tint colours it; one without alpha is opaque.
void unpackPixels(std::string_view pixels, const PixelLayout& layout, Image& image) {
    const unsigned size = layout.bytesPerPixel();
    const bool bytewise = layout.isBytewise();
    const bool coloured = layout.channels.find_first_of("rgbl") != std::string::npos;
    std::uint8_t* out = image.bytes.data();
    // Ends with whichever runs out first, the input or the image, so bytes after the last pixel
    // are ignored.
    for (std::size_t in = 0;
         in + size <= pixels.size() && out < image.bytes.data() + image.bytes.size();
         in += size, out += Image::kChannels) {
        // Four bytes at most, since a readable layout has no more than four channels of 8 bits.
        std::uint32_t word = 0;
        for (unsigned byte = 0; byte < size; ++byte) {
            word |= std::uint32_t{static_cast<std::uint8_t>(pixels[in + byte])} << (8 * byte);
        }
        // A coloured layout that lacks one of the colours, such as r8g8, gets 0 for it.
        const std::uint8_t background = coloured ? 0 : UINT8_MAX;
        std::array<std::uint8_t, Image::kChannels> rgba{background, background, background,
                                                        UINT8_MAX};
        // Narrow channels are taken from the top of the word down: for r5g6b5 the shift starts at
        // 16 and becomes 11, 5 and 0. Byte channels go up instead, by 0, 8, 16 and 24, as the
        // first byte is the lowest.
        unsigned shift = bytewise ? 0 : 8 * size;
        for (std::size_t i = 0; i < layout.channels.size(); ++i) {
            const unsigned width = layout.bits.at(i);
            if (bytewise) {
                shift = 8 * static_cast<unsigned>(i);
            } else {
                shift -= width;
            }
            const std::uint8_t value = widened(word >> shift & ((1U << width) - 1), width);
            switch (layout.channels[i]) {
                case 'r': rgba[0] = value; break;
                case 'g': rgba[1] = value; break;
                case 'b': rgba[2] = value; break;
                case 'a': rgba[3] = value; break;
                // Only l gets here, as no other letter passes isReadable or stands in the version
                // 2 table.
                default: rgba[0] = rgba[1] = rgba[2] = value; break;
            }
        }
        std::memcpy(out, rgba.data(), rgba.size());
    }
}

/// A texture's header, as either version of the PVR format gives it.
struct PvrHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Version 3 moves this past its metadata; version 2 leaves it right after the header.
    std::size_t pixelsStart = kPvrHeaderSize;
    PixelLayout layout;
    bool premultiplied = false;
    /// Empty when the pixels can be read.
    std::string problem;
};

std::string compressedFormat(std::string_view name) {
    return fmt::format("holds pixels compressed as {}, which the game does not decode", name);
}

/// The first version names a handful of layouts by number.
PvrHeader readPvr2Header(std::string_view file) {
    PvrHeader header;
    // The height comes before the width in the file. Neither is checked here; decodePvr does that
    // before it uses them.
    header.width = littleEndian(file.substr(8, 4));
    header.height = littleEndian(file.substr(4, 4));
    const std::uint32_t flags = littleEndian(file.substr(16, 4));
    const struct {
        std::uint32_t number;
        PixelLayout layout;
    } layouts[] = {
        {kPvr2Rgba4444, {"rgba", {4, 4, 4, 4}}},
        {0x11, {"rgba", {5, 5, 5, 1}}},
        {kPvr2Rgba8888, {"rgba", {8, 8, 8, 8}}},
        {0x13, {"rgb", {5, 6, 5, 0}}},
        {0x15, {"rgb", {8, 8, 8, 0}}},
        {0x1A, {"bgra", {8, 8, 8, 8}}},
        {0x1B, {"a", {8, 0, 0, 0}}},
    };
    // The lowest byte is the layout's number, and the bits above it are flags.
    const std::uint32_t number = flags & 0xFFU;
    const auto* found =
        std::find_if(std::begin(layouts), std::end(layouts),
                     [number](const auto& entry) { return entry.number == number; });
    // These numbers are not in the table, so they are tested first to name the compression instead
    // of a bare number. The layout is filled in only when no problem is found.
    if (number == 0x18 || number == 0x19) {
        header.problem = compressedFormat("PVRTC");
    } else if (found == std::end(layouts)) {
        header.problem = fmt::format(
            "holds pixels of the PVR format {:#x}, which the game does not decode", number);
    } else if ((flags & kPvr2Twiddled) != 0) {
        header.problem = "holds twiddled pixels, which the game does not decode";
    } else {
        header.layout = found->layout;
    }
    return header;
}

/// The third version spells a layout out as up to four channel letters and their widths, or
/// names a compressed format by number.
PvrHeader readPvr3Header(std::string_view file) {
    PvrHeader header;
    header.width = littleEndian(file.substr(28, 4));
    header.height = littleEndian(file.substr(24, 4));
    // A garbled metadata length can point beyond the end of the file, so decodePvr compares this
    // with the file's size before cutting there.
    header.pixelsStart = kPvrHeaderSize + littleEndian(file.substr(48, 4));
    header.premultiplied = (littleEndian(file.substr(4, 4)) & kPvr3Premultiplied) != 0;
    const std::string_view letters = file.substr(8, 4);
    const std::string_view widths = file.substr(12, 4);
    const std::uint32_t channelType = littleEndian(file.substr(20, 4));
    constexpr std::uint32_t kLastUnsignedType = 10;  // The signed and unsigned types alternate.
    // Zero only when all four widths are zero; the letters' place then holds the number of a
    // compressed format.
    if (littleEndian(widths) == 0) {
        const std::uint32_t number = littleEndian(letters);
        constexpr std::uint32_t kLastPvrtc = 5;
        constexpr std::uint32_t kEtc1 = 6;
        constexpr std::uint32_t kLastDxt = 11;
        // The tests run upwards, so each range begins where the last one ended: 9 is above 6 and
        // not above 11, which makes it DXT.
        header.problem = number <= kLastPvrtc ? compressedFormat("PVRTC")
                         : number == kEtc1    ? compressedFormat("ETC1")
                         : number <= kLastDxt ? compressedFormat("DXT")
                                              : compressedFormat(fmt::format("number {}", number));
        return header;
    }
    // Stops at the first zero letter and leaves the widths after it at 0, so that they do not
    // count in bytesPerPixel.
    for (std::size_t i = 0; i < letters.size() && letters[i] != '\0'; ++i) {
        header.layout.channels += letters[i];
        header.layout.bits.at(i) = static_cast<std::uint8_t>(widths[i]);
    }
    // Of the channel types, the even numbers from 0 to 10 pass; 3 and 12, for example, do not.
    if (channelType > kLastUnsignedType || channelType % 2 != 0) {
        header.problem = "holds signed or floating-point pixels, which the game does not decode";
    } else if (!isReadable(header.layout)) {
        header.problem = fmt::format(
            "holds pixels of the layout {}, which the game does not decode", header.layout.name());
    }
    return header;
}

/// Decodes a PVR texture into `image`, and returns what keeps it from being read, if anything.
std::optional<std::string> decodePvr(std::string_view file, std::optional<Image>& image) {
    // Makes the fixed offsets used below and in both header readers valid, as substr throws when
    // it starts past the end.
    if (file.size() < kPvrHeaderSize) {
        return kMalformed;
    }
    PvrHeader header;
    // Version 3 has its mark at the start, version 2 in the last four bytes of the header.
    if (file.starts_with(kPvr3Magic)) {
        header = readPvr3Header(file);
    } else if (file.substr(44, 4) == "PVR!") {
        header = readPvr2Header(file);
    } else {
        return kMalformed;
    }
    // Comes before the size checks, so that an unsupported format is named and not just called
    // malformed.
    if (!header.problem.empty()) {
        return header.problem;
    }
    // Both tests must precede the allocation and the cut at pixelsStart below.
    if (!isSaneSize(header.width, header.height) || header.pixelsStart > file.size()) {
        return kMalformed;
    }
    Image& pixelsOut =
        image.emplace(static_cast<int>(header.width), static_cast<int>(header.height));
    pixelsOut.premultiplied = header.premultiplied;
    const std::string_view pixels = file.substr(header.pixelsStart);
    const PixelLayout& layout = header.layout;
    // Counts the pixels and multiplies by their packed size: a 4 by 4 picture in rgba4444 needs 32
    // bytes. More than that is accepted, and the converters below depend on there being no less.
    if (pixels.size() < pixelsOut.bytes.size() / Image::kChannels * layout.bytesPerPixel()) {
        // Keeps the rule that image is empty whenever a problem is returned.
        image.reset();
        return kMalformed;
    }
    // These pixels already have the layout of the output and need no conversion.
    if (layout.is("rgba", {8, 8, 8, 8})) {
        std::memcpy(pixelsOut.bytes.data(), pixels.data(), pixelsOut.bytes.size());
    } else if (layout.is("rgba", {4, 4, 4, 4})) {
        widen4444(pixels, pixelsOut);
    } else {
        unpackPixels(pixels, layout, pixelsOut);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> decodeImage(std::string_view file, const StripSink& sink,
                                       bool premultiplied) {
    // Encrypted archives go this way too, to get their own message from unpackArchive. Other files
    // are not checked here, as libpng tests the signature itself.
    if (!file.starts_with(kArchiveMagic) && !file.starts_with(kEncryptedArchiveMagic)) {
        return decodePng(file, sink, premultiplied) ? std::nullopt
                                                    : std::optional<std::string>(kMalformed);
    }
    std::string texture;
    if (auto problem = unpackArchive(file, texture)) {
        return problem;
    }
    std::optional<Image> image;
    if (auto problem = decodePvr(texture, image)) {
        return problem;
    }
    // The caller can add the mark but not remove one that the texture's header sets.
    image->premultiplied = image->premultiplied || premultiplied;
    // The image is present whenever decodePvr reports no problem; it goes out as one strip that
    // starts at row 0 and covers the full height.
    sink(*image, 0, image->height);
    return std::nullopt;
}

}  // namespace engine

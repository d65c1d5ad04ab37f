/*
 * Packs decoded pictures into premultiplied texture formats and moves them into GL textures, whole
 * or a few rows at a time. A decoder's strips pass through `TexelStream::write` into page-backed
 * `Texels`, and the stream then publishes how many rows are ready. `sendRows` uploads rows below
 * that count and, if the texture has a source, gives their pages back. Writing and resizing call
 * `finish` first, so that pending rows cannot land on top of newer pixels. On a new context,
 * `remake` sends the pending texels again, calls the source or uploads the kept copy.
 */
#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <new>
#include <vector>

#include "engine/files/Image.h"

namespace engine {
namespace {

/// A byte scaled by an alpha and rounded to a channel whose highest value is `Max`.
template <unsigned Max>
constexpr unsigned premultiplied(unsigned value, unsigned alpha) {
    constexpr unsigned kFull = 255 * 255;
    // Scales and rounds in one division, since rounding to a byte first would lose precision. With
    // `Max` 15, value 128 and alpha 255 this is 489600 / 65025 = 7.53; adding half the divisor
    // makes it 8 instead of 7.
    return (value * alpha * Max + kFull / 2) / kFull;
}

// Each packs a pixel whose colours are scaled by `cover` and whose alpha is `a`: the two are the
// same, unless the colours come premultiplied already.
std::array<std::uint8_t, 4> pack8888(unsigned r, unsigned g, unsigned b, unsigned a,
                                     unsigned cover) {
    const auto channel = [cover](unsigned value) -> std::uint8_t {
        return premultiplied<255>(value, cover);
    };
    return {channel(r), channel(g), channel(b), static_cast<std::uint8_t>(a)};
}

std::uint16_t pack4444(unsigned r, unsigned g, unsigned b, unsigned a, unsigned cover) {
    // Alpha is itself brought down to four bits by passing it as the scale of a full 255. Red 255
    // at alpha 128 gives 8 in both the red and the alpha nibble, so 0x8008.
    return premultiplied<15>(r, cover) << 12U | premultiplied<15>(g, cover) << 8U |
           premultiplied<15>(b, cover) << 4U | premultiplied<15>(255, a);
}

std::uint16_t pack565(unsigned r, unsigned g, unsigned b, unsigned /*a*/, unsigned cover) {
    // Alpha is dropped, but the colours are still scaled by it, so a translucent pixel looks as if
    // laid on black: white at alpha 128 becomes 16, 32, 16.
    return premultiplied<31>(r, cover) << 11U | premultiplied<63>(g, cover) << 5U |
           premultiplied<31>(b, cover);
}

/// Only the red channel counts: the pictures of this format are white or grey.
std::array<std::uint8_t, 2> pack88(unsigned r, unsigned /*g*/, unsigned /*b*/, unsigned a,
                                   unsigned cover) {
    return {static_cast<std::uint8_t>(premultiplied<255>(r, cover)), static_cast<std::uint8_t>(a)};
}

std::atomic<std::uint64_t> uploads = 0;
// Shared by all textures, so that no two ever get the same revision. `markChanged` increments
// before it reads, so the first number given out is 1.
std::atomic<std::uint64_t> revisions = 0;

/// Packs `image` into `pixels`, which must be clear and hold as many pixels.
template <auto Pack, class Pixel>
void packInto(const Image& image, Pixel* pixels) {
    const std::uint8_t* in = image.bytes.data();
    const std::uint8_t* const end = in + image.bytes.size();
    for (; in != end; in += Image::kChannels, ++pixels) {
        // A skipped pixel keeps the zeros it already has, which is why the target must be clear.
        // In `Texels` this also leaves pages that were never touched without memory behind them.
        if (in[3] != 0) {  // Much of a sheet is clear.
            *pixels = Pack(in[0], in[1], in[2], in[3], image.premultiplied ? 255U : in[3]);
        } else if (image.premultiplied) {  // A glow may add light where it covers nothing.
            *pixels = Pack(in[0], in[1], in[2], 0, 255);
        }
    }
}

template <auto Pack>
auto packed(const Image& image) {
    // The vector starts out zeroed, as `packInto` requires, and its element type is whatever
    // `Pack` returns.
    std::vector<decltype(Pack(0, 0, 0, 0, 0))> pixels(image.bytes.size() / Image::kChannels);
    packInto<Pack>(image, pixels.data());
    return pixels;
}

bool isFullyOpaque(const Image& image) {
    // Alpha is the fourth byte of each pixel. An image without pixels counts as opaque.
    for (std::size_t alpha = 3; alpha < image.bytes.size(); alpha += Image::kChannels) {
        if (image.bytes[alpha] != kOpaque) {
            return false;
        }
    }
    return true;
}

/// A format's channels and type, as GL names them.
std::pair<GLenum, GLenum> layoutOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA4444: return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
        case PixelFormat::RGB565: return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
        case PixelFormat::LA88: return {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
        case PixelFormat::RGBA8888: break;
    }
    return {GL_RGBA, GL_UNSIGNED_BYTE};
}

/// The bytes of every texture that lives. Textures are made and freed on the GL thread only.
std::size_t gLivingBytes = 0;
std::uint64_t gDeletions = 0;

/// A texture of these pixels, or of undefined ones without.
GLuint allocate(Vec2 size, PixelFormat format, const void* pixels = nullptr) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);  // It has no mipmaps.
    // OpenGL ES 2 samples a texture whose sides are not powers of two only if it is clamped and
    // has no mipmaps; with repeat it would read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const auto [channels, type] = layoutOf(format);
    // Rows are packed without padding. Three two-byte pixels take 6 bytes, but GL's default
    // alignment of 4 would step 8 from row to row and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(channels), static_cast<GLsizei>(size.x),
                 static_cast<GLsizei>(size.y), 0, channels, type, pixels);
    return handle;
}

}  // namespace

std::uint64_t Texture::uploadCount() {
    return uploads;
}

std::uint8_t* PageAllocator::allocate(std::size_t size) {
    // Anonymous pages begin on a page boundary and read as zeros. `packInto` counts on the zeros,
    // and `releaseSentRows` on the boundary.
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return static_cast<std::uint8_t*>(pages);
}

void PageAllocator::deallocate(std::uint8_t* pages, std::size_t size) {
    munmap(pages, size);
}

Texels::Texels(int width, int height, PixelFormat format)
    : width(width),
      height(height),
      format(format),
      bytes(static_cast<std::size_t>(bytesPerPixel(format)) * width * height) {}

void Texels::write(int top, const Image& strip) {
    const int rows = std::clamp(height - top, 0, strip.height);
    // A strip of another width would not line up with the rows here, so it is ignored, as is one
    // that starts below the last row.
    if (strip.width != width || rows == 0) {
        return;
    }
    // Once false it stays false. RGB565 stores no alpha, so its pixels always cover the background
    // and need no scan.
    opaque = opaque && (format == PixelFormat::RGB565 || isFullyOpaque(strip));
    std::uint8_t* const start =
        bytes.data() + static_cast<std::size_t>(bytesPerPixel(format)) * width * top;
    switch (format) {
        case PixelFormat::RGBA8888:
            return packInto<pack8888>(strip, reinterpret_cast<std::array<std::uint8_t, 4>*>(start));
        case PixelFormat::RGBA4444:
            return packInto<pack4444>(strip, reinterpret_cast<std::uint16_t*>(start));
        case PixelFormat::RGB565:
            return packInto<pack565>(strip, reinterpret_cast<std::uint16_t*>(start));
        case PixelFormat::LA88:
            return packInto<pack88>(strip, reinterpret_cast<std::array<std::uint8_t, 2>*>(start));
    }
}

TexelStream::TexelStream(Texels texels) : texels_(std::move(texels)) {
    // The texels are in place before this flag is set, so a thread that sees it may read their
    // size and format.
    begun_.store(true, std::memory_order_release);
    rows_.store(texels_.height, std::memory_order_release);
}

void TexelStream::begin(int width, int height, PixelFormat format) {
    texels_ = Texels(width, height, format);
    begun_.store(true, std::memory_order_release);
}

void TexelStream::write(int top, const Image& strip) {
    texels_.write(top, strip);
    // Stored only after the rows are packed: the release pairs with the acquire in `readyRows`, so
    // a reader that sees the count sees the pixels too. The count covers everything above it,
    // hence the order from the top down: 64 rows written at 128 make 192 ready.
    rows_.store(std::clamp(top + strip.height, 0, texels_.height), std::memory_order_release);
    rows_.notify_all();
}

void TexelStream::fail() {
    rows_.store(kFailed, std::memory_order_release);
    rows_.notify_all();
}

int TexelStream::readyRows() const {
    // Turns the failure mark of -1 into no rows.
    return std::max(rows_.load(std::memory_order_acquire), 0);
}

void TexelStream::waitForAll() const {
    for (int rows = rows_.load(std::memory_order_acquire); rows != kFailed && rows < texels_.height;
         rows = rows_.load(std::memory_order_acquire)) {
        // Sleeps until the count differs from the one just read, so every strip wakes it and the
        // loop checks again. A failure changes the value too and ends the wait.
        rows_.wait(rows, std::memory_order_acquire);
    }
}

Texture::Texture(int width, int height, PixelFormat format, Source source)
    : handle_(allocate({width, height}, format)),
      size_(width, height),
      format_(format),
      source_(std::move(source)) {
    gLivingBytes += bytes();
    markChanged();
}

Texture::Texture(Texels texels, Source source)
    : Texture(std::make_shared<const TexelStream>(std::move(texels)), std::move(source)) {}

Texture::Texture(std::shared_ptr<const TexelStream> texels, Source source)
    : size_(texels->texels().width, texels->texels().height),
      format_(texels->texels().format),
      source_(std::move(source)),
      pending_(std::move(texels)) {
    // Counted from now on, though no GL texture exists yet: `handle_` stays 0 until `sendRows`
    // allocates it.
    gLivingBytes += bytes();
    markChanged();
}

bool Texture::isOpaque() const {
    // What the pixels let through is known once they are all packed.
    if (pending_) {
        pending_->waitForAll();
        return pending_->texels().opaque;
    }
    return opaque_;
}

std::size_t Texture::finish() const {
    if (!pending_) {
        return 0;
    }
    pending_->waitForAll();
    // With every row packed and the budget equal to all that is unsent, one call sends the rest.
    // It also settles a stream that failed.
    return sendRows(unsentBytes());
}

std::size_t Texture::sendRows(std::size_t bytes) const {
    if (!pending_) {
        return 0;
    }
    const Texels& texels = pending_->texels();
    if (pending_->hasFailed()) {
        // Its pixels stay undefined, as those of a texture that is never written.
        if (sentRows_ == 0) {
            handle_ = allocate(size_, format_);
        }
        pending_.reset();
        return 0;
    }
    const int ready = pending_->readyRows();
    if (ready == sentRows_) {
        return 0;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(bytesPerPixel(format_)) * texels.width;
    // Rounds the budget down to whole rows but sends at least one, so progress never stalls. With
    // rows of 2048 bytes, a budget of 10000 sends 4 rows and one of 100 sends 1.
    const int rows = std::clamp(static_cast<int>(bytes / rowBytes), 1, ready - sentRows_);
    const std::uint8_t* const first = texels.bytes.data() + rowBytes * sentRows_;
    // A picture that goes in one piece is handed over as its storage is made, which saves a second
    // call. `send` is bypassed, so the upload is counted here.
    if (sentRows_ == 0 && rows == texels.height) {
        handle_ = allocate(size_, format_, first);
        ++uploads;
        markChanged();
    } else {
        if (sentRows_ == 0) {
            handle_ = allocate(size_, format_);
        }
        send(0, sentRows_, texels.width, rows, first);
    }
    sentRows_ += rows;
    if (source_) {
        releaseSentRows();
    }
    if (sentRows_ == texels.height) {
        // Read before the stream is let go, since `isOpaque` answers from `opaque_` from then on.
        opaque_ = texels.opaque;
        pending_.reset();
    }
    return rowBytes * rows;
}

void Texture::releaseSentRows() const {
    // Only whole pages that hold nothing but sent rows, while the worker may be packing the next
    // row; all of them once every row is sent, since the stream may outlive the texture's need.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const Texels& texels = pending_->texels();
    const std::size_t rowBytes = static_cast<std::size_t>(bytesPerPixel(format_)) * texels.width;
    const std::size_t sentBytes = rowBytes * static_cast<std::size_t>(sentRows_);
    // With pages of 4096 bytes and five rows of 2048 sent, 10240 bytes round down to 8192, because
    // the third page still has a row to come. At the end the size rounds up, since the mapping
    // owns its last page whole.
    const std::size_t sent = sentRows_ == texels.height
                                 ? (texels.bytes.size() + page - 1) / page * page
                                 : sentBytes / page * page;
    if (sent > releasedBytes_) {
        // The rows are never read again: a new context has the source write them.
        auto* const start = const_cast<std::uint8_t*>(texels.bytes.data()) + releasedBytes_;
        madvise(start, sent - releasedBytes_, MADV_DONTNEED);
        releasedBytes_ = sent;
    }
}

std::size_t Texture::unsentBytes() const {
    if (!pending_) {
        return 0;
    }
    const Texels& texels = pending_->texels();
    const std::size_t rowBytes = static_cast<std::size_t>(bytesPerPixel(format_)) * texels.width;
    return rowBytes * static_cast<std::size_t>(texels.height - sentRows_);
}

Texture::~Texture() {
    gLivingBytes -= bytes();
    // GL ignores the name 0, so a texture whose pixels were never sent needs no special case.
    glDeleteTextures(1, &handle_);
    ++gDeletions;
}

std::size_t Texture::bytes() const {
    return static_cast<std::size_t>(bytesPerPixel(format_)) * static_cast<std::size_t>(size_.x) *
           static_cast<std::size_t>(size_.y);
}

std::size_t Texture::livingBytes() {
    return gLivingBytes;
}

std::uint64_t Texture::deletionCount() {
    return gDeletions;
}

void Texture::write(int x, int y, const Image& image) {
    finish();
    opaque_ = opaque_ && (format_ == PixelFormat::RGB565 || isFullyOpaque(image));
    if (!source_) {
        keep(x, y, image);
    }
    upload(x, y, image);
}

void Texture::writePixels(int x, int y, int width, std::span<const std::uint8_t> pixels) {
    finish();
    // These pixels are not looked at, so any format with an alpha is taken to let the background
    // through from now on.
    opaque_ = opaque_ && format_ == PixelFormat::RGB565;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * bytesPerPixel(format_);
    send(x, y, width, static_cast<int>(pixels.size() / rowBytes), pixels.data());
}

void Texture::resize(int width, int height) {
    finish();
    // Taken off while `size_` still has the old value, because `bytes` is computed from it.
    gLivingBytes -= bytes();
    glDeleteTextures(1, &handle_);
    size_ = Vec2(width, height);
    gLivingBytes += bytes();
    handle_ = allocate(size_, format_);
    markChanged();
    if (source_) {
        source_(*this);
    }
}

void Texture::remake() {
    if (pending_ && releasedBytes_ == 0) {
        sentRows_ = 0;  // What was sent of it went with the old context; it is all still here.
        return;
    }
    if (pending_) {
        // Part of it is given back already: the source writes all of it again.
        pending_->waitForAll();
        opaque_ = pending_->texels().opaque;
        pending_.reset();
    }
    // The old name went with the old context, so it is replaced without being deleted.
    handle_ = allocate(size_, format_);
    markChanged();
    // The pixels are those of before, and so is what they let through.
    const bool opaque = opaque_;
    if (source_) {
        source_(*this);
    } else if (kept_) {
        // Calls `upload` rather than `write`, which would copy the kept image onto itself.
        upload(0, 0, *kept_);
    }
    // The source may have gone through `writePixels`, which clears the flag for formats with an
    // alpha.
    opaque_ = opaque;
}

void Texture::keep(int x, int y, const Image& image) {
    const int width = static_cast<int>(size_.x);
    const int height = static_cast<int>(size_.y);
    if (!kept_) {
        kept_.emplace(width, height);
    }
    // Cuts off what lies past the right edge: 16 columns written at x 90 of a texture 100 wide
    // keep 10. The loop below does the same at the bottom edge.
    const int columns = std::clamp(width - x, 0, image.width);
    for (int row = 0; row < image.height && y + row < height; ++row) {
        const auto from = image.bytes.begin() + std::size_t{Image::kChannels} * row * image.width;
        const auto to =
            kept_->bytes.begin() + std::size_t{Image::kChannels} * ((y + row) * width + x);
        std::copy_n(from, std::size_t{Image::kChannels} * columns, to);
    }
}

void Texture::upload(int x, int y, const Image& image) {
    const auto upload = [&](const auto& pixels) {
        // The packed pixels are a temporary that lives until this call returns, which is enough,
        // since GL has copied them by then.
        send(x, y, image.width, image.height, pixels.data());
    };
    switch (format_) {
        case PixelFormat::RGBA8888: return upload(packed<pack8888>(image));
        case PixelFormat::RGBA4444: return upload(packed<pack4444>(image));
        case PixelFormat::RGB565: return upload(packed<pack565>(image));
        case PixelFormat::LA88: return upload(packed<pack88>(image));
    }
}

void Texture::send(int x, int y, int width, int height, const void* pixels) const {
    // Uses `handle_` directly: `handle()` would call `finish`, which leads back here through
    // `sendRows`.
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    const auto [channels, type] = layoutOf(format_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, channels, type, pixels);
    ++uploads;
    markChanged();
}

void Texture::markChanged() const {
    revision_ = ++revisions;
}

}  // namespace engine

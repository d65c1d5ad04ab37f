/// A picture in graphics memory, and a named part of one.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/files/Image.h"
#include "engine/graphics/GpuResource.h"

namespace engine {

/// `LA88` is a grey level and an alpha: for white pictures that a tint colours, such as glyphs.
enum class PixelFormat { RGBA8888, RGBA4444, RGB565, LA88 };

constexpr int bytesPerPixel(PixelFormat format) {
    return format == PixelFormat::RGBA8888 ? 4 : 2;
}

/// Takes whole pages from the system and gives them back as they are freed. A worker fills the
/// buffer and the game thread frees it, and the allocator of the worker's thread would otherwise
/// keep what is freed for itself.
struct PageAllocator {
    using value_type = std::uint8_t;
    template <class T>
    struct rebind {
        static_assert(std::is_same_v<T, std::uint8_t>);
        using other = PageAllocator;
    };

    PageAllocator() = default;
    static std::uint8_t* allocate(std::size_t size);
    static void deallocate(std::uint8_t* pages, std::size_t size);
    /// New pages read as zeros already, and take memory only once they are written.
    static void construct(std::uint8_t* /*byte*/) {}
    bool operator==(const PageAllocator&) const = default;
};

/// A picture's pixels premultiplied and packed in a texture's format, ready to be sent to graphics
/// memory. Made on any thread, from strips of a decode.
struct Texels {
    Texels() = default;
    Texels(int width, int height, PixelFormat format);

    /// Packs the rows of `strip` from `top` on.
    void write(int top, const Image& strip);

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::RGBA8888;
    std::vector<std::uint8_t, PageAllocator> bytes;
    /// True when no pixel that was written lets the background through.
    bool opaque = true;
};

/// Texels that a worker packs strip by strip while the game thread sends the rows that are done,
/// so that a large picture's texture takes its memory as the picture is decoded, and the rows
/// that are sent can be let go: a picture never lies whole in memory beside its texture.
class TexelStream {
public:
    TexelStream() = default;
    /// Texels that are all packed already.
    explicit TexelStream(Texels texels);

    // The worker's side.

    /// Before the first row.
    void begin(int width, int height, PixelFormat format);
    /// Packs the rows of `strip` from `top` on; strips come from the top down.
    void write(int top, const Image& strip);
    /// Ends a decode that broke off, or one that never began.
    void fail();

    // The game thread's side, or any other.

    bool hasBegun() const { return begun_.load(std::memory_order_acquire); }
    /// The rows packed, from the top: all of them once it is done, none if it failed.
    int readyRows() const;
    bool hasFailed() const { return rows_.load(std::memory_order_acquire) == kFailed; }
    /// Waits until every row is packed or the decode failed. Only for a stream whose worker has
    /// begun: nothing else would end the wait.
    void waitForAll() const;
    /// Its size and format once it has begun; each row once it is ready.
    const Texels& texels() const { return texels_; }

private:
    static constexpr int kFailed = -1;

    Texels texels_;
    std::atomic<bool> begun_ = false;
    std::atomic<int> rows_ = 0;
};

/// Its colours are premultiplied by their alpha. On a new GL context it comes back in its format,
/// with the same pixels.
class Texture : public Object, private GpuResource {
public:
    /// Writes the pixels again, as they were first written, once the texture is made anew.
    using Source = std::function<void(Texture&)>;

    /// Its pixels are undefined until they are written. A texture without a source, such as one
    /// drawn in memory, keeps a copy of what is written to it.
    Texture(int width, int height, PixelFormat format, Source source = {});
    /// A texture of these pixels, which are sent to graphics memory by `finish`, at the latest
    /// when it is first drawn.
    Texture(Texels texels, Source source);
    /// The same for pixels that a worker is still packing, which must have begun. With a source,
    /// the rows that are sent are given back to the system, and a new GL context has the source
    /// write them again.
    Texture(std::shared_ptr<const TexelStream> texels, Source source);
    ~Texture() override;

    /// Whether its pixels are in graphics memory.
    bool isFinished() const { return !pending_; }
    /// Sends the pixels to graphics memory if they are not there yet, and returns the bytes sent.
    std::size_t finish() const;
    /// Sends whole rows of what is still to send, about `bytes` of them and at least one row of
    /// those packed, and returns the bytes sent: a large picture goes over several frames. Sends
    /// nothing while no packed row waits.
    std::size_t sendRows(std::size_t bytes) const;
    /// What `finish` is still to send.
    std::size_t unsentBytes() const;

    /// Replaces the pixels from (x, y), counted from the upper left.
    void write(int x, int y, const Image& image);
    /// The same with rows of `width` pixels already in the texture's format, premultiplied. They
    /// are not kept: the texture needs a source to come back in a new context.
    void writePixels(int x, int y, int width, std::span<const std::uint8_t> pixels);
    /// Gives a texture with a source a new size, and has the source write all of it again.
    /// What draws it keeps its texels, which count from the upper left.
    void resize(int width, int height);

    /// How many times any texture has been given pixels since the program began.
    static std::uint64_t uploadCount();

    /// Finishes the texture first.
    unsigned handle() const {
        finish();
        return handle_;
    }
    Vec2 size() const { return size_; }
    PixelFormat format() const { return format_; }
    /// True when no pixel that was written lets the background through.
    bool isOpaque() const;
    /// Belongs to this texture alone, and changes each time that it is given pixels or drawn into.
    std::uint64_t revision() const { return revision_; }
    /// The memory that its pixels take, in graphics memory or on their way there.
    std::size_t bytes() const;
    /// The same for all living textures.
    static std::size_t livingBytes();
    /// How many textures have been deleted since the program began.
    static std::uint64_t deletionCount();

private:
    friend class Renderer;

    void remake() override;
    void upload(int x, int y, const Image& image);
    void markChanged() const;
    /// Pixels in the texture's format.
    void send(int x, int y, int width, int height, const void* pixels) const;
    void keep(int x, int y, const Image& image);
    /// Gives the system back the whole pages of the pending rows that are sent.
    void releaseSentRows() const;

    mutable unsigned handle_ = 0;
    Vec2 size_;
    PixelFormat format_;
    mutable bool opaque_ = true;
    Source source_;
    /// What was written, for a texture without a source.
    std::optional<Image> kept_;
    /// What `finish` is still to send, from the row `sentRows_` on.
    mutable std::shared_ptr<const TexelStream> pending_;
    mutable int sentRows_ = 0;
    /// The bytes at the start of the pending texels that are given back already.
    mutable std::size_t releasedBytes_ = 0;
    mutable std::uint64_t revision_ = 0;
};

/// A picture as sprites show it: a whole texture, or one entry of a sprite sheet, which may have
/// been trimmed of its clear margins and turned. A missing picture has no texture and no size.
struct Frame {
    std::string name;
    Ref<Texture> texture;
    /// The size of the picture before trimming.
    Vec2 size;
    /// The part of the picture that the texture holds, from the picture's lower left.
    Rect trimmed;
    /// The upper left corner of that part in the texture.
    Vec2 textureOrigin;
    /// Stored turned a quarter clockwise.
    bool rotated = false;
};

}  // namespace engine

/// A picture in graphics memory, and a named part of one.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

struct Image;

enum class PixelFormat { RGBA8888, RGBA4444, RGB565 };

/// Its colours are premultiplied by their alpha.
class Texture : public Object {
public:
    /// Its pixels are undefined until they are written.
    Texture(int width, int height, PixelFormat format);
    ~Texture() override;

    /// Replaces the pixels from (x, y), counted from the upper left.
    void write(int x, int y, const Image& image);

    unsigned handle() const { return handle_; }
    Vec2 size() const { return size_; }
    /// True when no pixel that was written lets the background through.
    bool isOpaque() const { return opaque_; }

private:
    unsigned handle_ = 0;
    Vec2 size_;
    PixelFormat format_;
    bool opaque_ = true;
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

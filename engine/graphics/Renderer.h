/// Draws textured rectangles with OpenGL ES 2, as many in one call as share a texture.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/graphics/GpuResource.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// How a picture is tinted and blended.
struct Paint {
    Colour colour;
    int opacity = kOpaque;
    bool additive = false;
};

/// A rectangle in some node's space.
struct PlacedRect {
    Rect rect;
    Transform toWindow;
};

class Renderer : private GpuResource {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Clears the surface and maps the design area onto the viewport, given in pixels.
    void beginFrame(const Rect& viewport, Vec2 designSize);
    /// Returns the number of draw calls that the frame took.
    int endFrame();
    /// How many times a texture was given pixels between the last frame's first and last draw
    /// call, which makes the rasteriser finish what it had before going on.
    int uploadsBetweenDraws() const { return uploadsBetweenDraws_; }
    float pixelsPerPoint() const { return viewport_.width / designSize_.x; }
    /// Draws one pixel of every format, filtering and blending into the surface, which the next
    /// frame clears: a driver that compiles its code for each such kind on first use does so now.
    void readyShaders(const Rect& viewport, Vec2 designSize);
    /// Whether the current GL context holds the renderer's objects; false in a new one.
    bool isInCurrentContext() const;

    /// Draws the part `source` of a picture, measured from its lower left, over `target`.
    void drawPicture(const Frame& frame, const Rect& source, const Rect& target,
                     const Transform& toWindow, const Paint& paint);
    /// Draws the part `texels` of a texture, measured from its upper left, over `target`.
    void drawTexels(const Ref<Texture>& texture, const Rect& texels, const Rect& target,
                    const Transform& toWindow, const Paint& paint);
    void fill(const Rect& target, const Transform& toWindow, const Paint& paint);

    /// Confines drawing to a rectangle of the window, within any earlier one, until the pop.
    void pushClip(const Rect& windowRect);
    void popClip();
    /// Keeps drawing out of the holes until the pop.
    void pushHoles(std::span<const PlacedRect> holes);
    void popHoles();

private:
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        std::array<std::uint8_t, 4> colour;
    };
    /// Lower left, lower right, upper left, upper right.
    using Corners = std::array<Vec2, 4>;

    void remake() override;
    void buildObjects();
    void addQuad(const Ref<Texture>& texture, const Corners& texels, const Rect& target,
                 const Transform& toWindow, const Paint& paint);
    /// Whether each texel of the quad falls on exactly one pixel.
    bool liesOnPixels(const Corners& corners, const Corners& texels) const;
    void flush();
    void applyClip() const;
    void applyHoles() const;

    unsigned program_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    Ref<Texture> white_;

    Rect viewport_;
    Vec2 designSize_{1, 1};
    /// In design points; the first is the design area.
    std::vector<Rect> clips_;
    /// Each level of holes has one bit of the stencil buffer.
    unsigned holeLevels_ = 0;

    std::vector<Vertex> batch_;
    Ref<Texture> batchTexture_;
    bool batchBlends_ = false;
    bool batchCopies_ = false;
    int drawCalls_ = 0;
    std::uint64_t uploadsBeforeDrawing_ = 0;
    int uploadsBetweenDraws_ = 0;
};

}  // namespace engine

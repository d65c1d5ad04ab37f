/// Draws textured rectangles with OpenGL ES 2, as many in one call as share a texture.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/GpuResource.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/StillPicture.h"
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
    /// A black fill darkens what is under it. Where it can, that is done by darkening the colours
    /// of what was drawn there, which looks the same and costs no blending of its pixels.
    void fill(const Rect& target, const Transform& toWindow, const Paint& paint);

    /// Draws into the target from here to `endTarget`, as into the window, on a clear black
    /// picture. The target has the window's pixels.
    void beginTarget(RenderTarget& target);
    void endTarget();
    /// Copies a part of a target, given in the window's design points, to the same place.
    void copy(const RenderTarget& target, const Rect& part);
    Vec2 viewportSize() const { return viewport_.size(); }

    /// From here to `endStill`, what falls inside the still part of the window is compared with
    /// what fell there in the frames before. Once it has stayed the same for a few frames, it is
    /// drawn into a picture at the end of that frame, and then only copied while it stays the
    /// same; what lies outside the part is drawn as ever. The first thing drawn in the part must
    /// cover all of it, upright and opaque, or the part is always drawn; so it is in a frame that
    /// clips or flushes inside.
    void beginStill(StillPicture& still);
    void endStill();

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
    /// The quads that share a texture, waiting to be drawn in one call.
    struct Batch {
        Ref<Texture> texture;
        bool blends = false;
        bool copies = false;
        /// Around its quads, in design points.
        Rect box;
        std::vector<Vertex> vertices;
    };
    /// A still part being drawn.
    struct OpenStill {
        StillPicture* still = nullptr;
        /// The first batch opened after it, and how many vertices those before held then: its
        /// quads may join them.
        std::size_t firstBatch = 0;
        std::vector<std::size_t> earlierVertices{};
        /// Of everything drawn in the part so far.
        std::uint64_t look = 0;
        /// Whether the part's first quad covered it.
        bool covered = false;
        /// False once something makes the frame's drawing of the part impossible to copy.
        bool keepable = true;

        /// The first of a batch's vertices that came after the part was opened.
        std::size_t firstVertex(std::size_t batch) const;
    };
    /// What a target's drawing sets aside of the window's.
    struct Outside {
        Rect viewport;
        std::vector<Rect> clips;
        Rect drawnBox;
        int framebuffer = 0;
    };

    void remake() override;
    void buildObjects();
    void addQuad(const Ref<Texture>& texture, const Corners& texels, const Rect& target,
                 const Transform& toWindow, const Paint& paint);
    void addCorners(const Ref<Texture>& texture, const Corners& corners, const Corners& texels,
                    const Paint& paint, bool rising = false);
    /// The batch that a quad of the texture joins: the last one, or an earlier one of the same
    /// texture when nothing drawn after that one lies under the quad; else a new one.
    Batch& batchFor(const Ref<Texture>& texture, bool copies, const Rect& box);
    /// Whether each texel of the quad falls on exactly one pixel; `rising` when the texels count
    /// upward, as in a target.
    bool liesOnPixels(const Corners& corners, const Corners& texels, bool rising = false) const;
    /// Draws every waiting batch.
    void drawBatches();
    /// Draws a batch from one of its vertices on.
    void drawBatch(const Batch& batch, std::size_t firstVertex);
    /// Counts a quad into the look of the open still part, if it falls there.
    void noteStillQuad(const Ref<Texture>& texture, const Rect& box, const Corners& corners,
                       const Corners& texels, std::array<std::uint8_t, 4> colour, bool blends);
    /// What a still part drew in a frame, for its picture, which is drawn at the frame's end.
    struct StillDrawing {
        StillPicture* still = nullptr;
        std::uint64_t look = 0;
        /// The part, in the window's pixels.
        Rect pixels;
        std::vector<Batch> batches;
    };
    StillDrawing stillDrawing(const OpenStill& open, const Rect& pixels) const;
    /// Draws what the still part drew into its picture.
    void drawStill(const StillDrawing& drawing);
    /// Replaces what the still part's batches draw inside it by a copy of its picture.
    void copyStill(const OpenStill& open);
    static Rect boxOf(const Vertex* quad);
    /// Darkens the colours of the waiting quads inside a rectangle of the window, as a black fill
    /// of the opacity over them would. False, changing nothing, when something drawn already
    /// lies there, or a quad that crosses its edge is turned.
    bool darkenWaiting(const Rect& box, int opacity);
    static void darkenColour(Vertex& vertex, int kept);
    /// Adds an upright quad to the pieces, cut where the box's edges cross it, and darkened inside
    /// to `kept`, or without what lies inside when there is no `kept`.
    static void cutQuad(const Vertex* quad, const Rect& box, std::optional<int> kept,
                        std::vector<Vertex>& pieces);
    void applyClip() const;
    void applyHoles() const;
    /// Has the driver free what the textures deleted since the last frame held.
    void letDeletedTexturesGo();

    unsigned program_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    Ref<Texture> white_;

    Rect viewport_;
    Vec2 designSize_{1, 1};
    std::vector<StillDrawing> stillsToDraw_;
    /// In design points; the first is the design area.
    std::vector<Rect> clips_;
    /// Each level of holes has one bit of the stencil buffer.
    unsigned holeLevels_ = 0;

    /// Of the frame or the target, waiting; those from `batchCount_` on are kept for their memory.
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
    /// Around everything drawn so far in the window, and around what waits.
    Rect drawnBox_;
    Rect waitingBox_;
    /// Set while a target is drawn.
    std::optional<Outside> outside_;
    std::optional<OpenStill> still_;
    int drawCalls_ = 0;
    std::uint64_t uploadsBeforeDrawing_ = 0;
    int uploadsBetweenDraws_ = 0;
    Ref<RenderTarget> releasingTarget_;
    std::uint64_t deletionsSeen_ = 0;
};

}  // namespace engine

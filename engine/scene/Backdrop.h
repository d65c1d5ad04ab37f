/// What lies behind a busy scene and keeps still, drawn once and then only copied.
///
///     Backdrop* back = add(make<Backdrop>(), kHillsZ);
///     back->add(make<Sprite>("hills.png"));
///     add(back->part({0, 400, 640, 560}), kHillsZ);  // other nodes may draw between the parts
///     add(back->part({0, 0, 640, 400}), kGroundZ);
#pragma once

#include <vector>

#include "engine/graphics/RenderTarget.h"
#include "engine/scene/Node.h"

namespace engine {

/// Draws its children into a picture of the window's pixels, never straight to the window; its
/// parts copy that picture where it belongs, opaque and unfiltered. Being opaque, the picture is in
/// 16-bit colour, at half the memory of full colour and alpha: a channel may be off by a step of
/// its five or six bits from the straight drawing. The picture is drawn again when a child moves,
/// turns, grows, shows, hides or changes its opacity or colour, when the window's size changes, and
/// on a new GL context. The picture has no stencil: its children may clip, but hold no holes.
class Backdrop : public Node {
public:
    /// A node that copies a rectangle of the picture, in the window's design points, to the same
    /// place, at the z that its parent gives it. It draws nothing while the backdrop is hidden.
    Ref<Node> part(const Rect& windowPart);
    /// Makes the picture ahead of the first drawing, which then only draws into it: making it
    /// costs a frame some milliseconds.
    void makePicture();

protected:
    void drawTree(Renderer& renderer, const Transform& toWindow) override;

private:
    class Part;

    /// Of so many pixels.
    void makePicture(Vec2 pixels);
    /// Where and how each node in it is drawn, as numbers.
    std::vector<float> lookOf(const Transform& toWindow) const;

    Ref<RenderTarget> picture_;
    std::vector<float> drawnLook_;
};

}  // namespace engine

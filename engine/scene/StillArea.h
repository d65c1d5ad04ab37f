/// A part of the window that a busy scene draws the same way most frames, such as a board whose
/// pieces are at rest: once it has looked the same for a few frames, it is only copied.
///
///     auto still = make<StillArea>(Rect{20, 90, 600, 580});
///     add(still->opening(), kGroundZ);  // before the ground, which covers the part
///     add(ground, kGroundZ);
///     add(pieces, kPiecesZ);
///     add(still->closing(), kPiecesZ);  // after the last node that may draw there
#pragma once

#include "engine/graphics/StillPicture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Everything drawn between its opening and its closing that falls inside its part of the window
/// is compared with the frame before, and the part is copied from a picture of it while that stays
/// the same; what falls outside the part is drawn as ever. The first thing drawn in the part must
/// cover all of it, upright and opaque. The picture is in 16-bit colour, as a backdrop's is.
class StillArea : public Object {
public:
    /// In the window's design points, on whole pixels.
    explicit StillArea(const Rect& windowPart) : picture_(windowPart) {}

    Ref<Node> opening();
    Ref<Node> closing();
    /// Whether the last frame drawn copied the part.
    bool wasCopied() const { return picture_.wasCopied(); }

private:
    class Mark;

    StillPicture picture_;
};

}  // namespace engine

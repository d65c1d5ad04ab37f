/// What the renderer keeps of a part of the window that looks the same from frame to frame.
#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/graphics/RenderTarget.h"

namespace engine {

/// A part of the window, in design points, whose drawing `Renderer::beginStill` may keep.
class StillPicture {
public:
    explicit StillPicture(const Rect& windowPart) : part_(windowPart) {}

    /// Whether the last frame copied the part instead of drawing what lies in it.
    bool wasCopied() const { return copied_; }

private:
    friend class Renderer;

    Rect part_;
    Ref<RenderTarget> picture_;
    /// Of what was drawn in the part in the last frame, and of what the picture holds.
    std::uint64_t lastLook_ = 0;
    std::uint64_t pictureLook_ = 0;
    /// Frames in a row in which the part was drawn as in the frame before.
    int steadyFrames_ = 0;
    bool copied_ = false;
};

}  // namespace engine

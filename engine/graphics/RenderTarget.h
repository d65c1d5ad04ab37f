/// A picture that the renderer draws into, as it draws into the window.
#pragma once

#include "engine/core/Ref.h"
#include "engine/graphics/GpuResource.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// A texture with a framebuffer around it. Its pixels are lost with the GL context: whoever draws
/// it asks `isDrawn` before each use, and draws it again when it is not.
class RenderTarget : public Object, private GpuResource {
public:
    /// Of full colour and alpha.
    RenderTarget(int width, int height);
    /// In `format`. A GL that cannot draw into a texture of that format gets one of full colour
    /// and alpha instead.
    RenderTarget(int width, int height, PixelFormat format);
    ~RenderTarget() override;

    const Ref<Texture>& texture() const { return texture_; }
    Vec2 size() const { return texture_->size(); }
    /// False until it has been drawn, and again on a new GL context.
    bool isDrawn() const { return drawn_; }

private:
    friend class Renderer;

    void remake() override;
    /// Binds the framebuffer, made first when there is none in this context.
    void bind();

    Ref<Texture> texture_;
    unsigned framebuffer_ = 0;
    bool drawn_ = false;
};

}  // namespace engine

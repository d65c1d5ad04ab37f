/*
 * Wraps a texture in a framebuffer that is made only when first bound, and again after the GL
 * context is replaced. `remake` just forgets the old name, and the next `bind` does the work.
 */
#include "engine/graphics/RenderTarget.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"

namespace engine {

RenderTarget::RenderTarget(int width, int height)
    : RenderTarget(width, height, PixelFormat::RGBA8888) {}

RenderTarget::RenderTarget(int width, int height, PixelFormat format)
    : texture_(make<Texture>(width, height, format)) {}

RenderTarget::~RenderTarget() {
    // GL ignores the name 0, so a target that was never bound needs no check.
    glDeleteFramebuffers(1, &framebuffer_);
}

void RenderTarget::remake() {
    // The texture may be remade after this, so the framebuffer waits for the next drawing.
    framebuffer_ = 0;
    drawn_ = false;
}

void RenderTarget::bind() {
    if (framebuffer_ == 0) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               texture_->handle(), 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            return;
        }
        // Only full colour and alpha is one that every GL must draw into.
        if (texture_->format() != PixelFormat::RGBA8888) {
            // The size is read from the old texture before the new one replaces it, and the
            // framebuffer is still bound, so only its attachment changes.
            texture_ = make<Texture>(static_cast<int>(size().x), static_cast<int>(size().y),
                                     PixelFormat::RGBA8888);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   texture_->handle(), 0);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // `framebuffer_` is set by now, so later binds skip this check until the context is
            // replaced.
            fault("the GL context cannot draw into a picture of {} x {}", size().x, size().y);
        }
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

}  // namespace engine

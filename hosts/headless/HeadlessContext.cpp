/*
 * Makes an off-screen OpenGL ES 2 context through EGL and reads its picture back. All contexts
 * share one display, opened at first use, while each has its own pixel buffer surface. The
 * constructor and recreate() both go through open(), which leaves the new context current, as
 * drawing and capture() need.
 */
#include "hosts/headless/HeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Must directly follow the EGL call it checks, since eglGetError() tells of the latest one.
void require(bool succeeded, const char* what) {
    if (!succeeded) {
        throw std::runtime_error(
            fmt::format("Cannot {} (EGL error {:#x}). Install the packages in packages.txt.", what,
                        eglGetError()));
    }
}

/// Opened once and kept: loading the GL driver is the slow part of making a context.
EGLDisplay display() {
    // If opening throws, the static stays unset and the next call tries again.
    static EGLDisplay shared = [] {
        EGLDisplay opened =
            eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        require(eglInitialize(opened, nullptr, nullptr), "open a headless display");
        return opened;
    }();
    return shared;
}

EGLConfig chooseConfig() {
    // clang-format off
    constexpr EGLint kWanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_STENCIL_SIZE, 8,
        EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint found = 0;
    // EGL also reports success when nothing matches, so the count is checked too.
    require(eglChooseConfig(display(), kWanted, &config, 1, &found) && found == 1,
            "find an OpenGL ES 2 surface with a stencil buffer");
    return config;
}

}  // namespace

HeadlessContext::HeadlessContext(int width, int height) : width_(width), height_(height) {
    open();
}

HeadlessContext::~HeadlessContext() {
    close();
}

void HeadlessContext::recreate() {
    // Closing comes first because open() overwrites both handles.
    close();
    open();
}

void HeadlessContext::open() {
    const EGLint size[] = {EGL_WIDTH, width_, EGL_HEIGHT, height_, EGL_NONE};
    constexpr EGLint kVersion[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLConfig config = chooseConfig();
    surface_ = eglCreatePbufferSurface(display(), config, size);
    context_ = eglCreateContext(display(), config, EGL_NO_CONTEXT, kVersion);
    require(surface_ && context_ && eglMakeCurrent(display(), surface_, surface_, context_),
            "create an OpenGL ES 2 context");
}

void HeadlessContext::close() {
    // EGL puts off destroying a context while it is current, so it is released first. Another
    // context that is current is left alone.
    if (eglGetCurrentContext() == context_) {
        eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroyContext(display(), context_);
    eglDestroySurface(display(), surface_);
}

void HeadlessContext::finish() const {
    glFinish();
}

Screenshot HeadlessContext::capture() const {
    using Rgba = std::array<std::uint8_t, 4>;  // The only format that ES 2 promises to read.
    // Widened before multiplying, so that a large picture does not overflow an int. Four bytes a
    // pixel also fit GL's default row alignment, so rows have no padding.
    std::vector<Rgba> read(static_cast<std::size_t>(width_) * height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, read.data());

    Screenshot shot{width_, height_, std::vector<Pixel>(read.size())};
    // Drops alpha and keeps GL's order, in which the first row is the bottom one.
    std::ranges::transform(read, shot.pixels.begin(), [](const Rgba& each) {
        return Pixel{each[0], each[1], each[2]};
    });
    return shot;
}

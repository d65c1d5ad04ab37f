/// An OpenGL ES 2 context with a stencil buffer that needs no display.
#pragma once

#include "hosts/headless/Screenshot.h"

/// Current on the constructing thread for as long as it lives.
class HeadlessContext {
public:
    /// Throws std::runtime_error if the machine offers no such context.
    HeadlessContext(int width, int height);
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;
    ~HeadlessContext();

    /// Destroys the context and its surface, with every GL object made in them, and makes a new
    /// pair current, as a phone does when an app's surface is lost.
    void recreate();

    /// Returns when everything asked for so far has been drawn.
    void finish() const;

    Screenshot capture() const;

private:
    void open();
    void close();

    int width_;
    int height_;
    void* surface_ = nullptr;  // EGL's handles, which are plain pointers.
    void* context_ = nullptr;
};

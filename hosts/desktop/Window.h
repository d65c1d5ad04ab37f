/// The game's window and its GL context.
#pragma once

#include <glm/vec2.hpp>
#include <memory>

struct Dialog;
struct SDL_Window;

/// The largest whole multiple of the design size that leaves a margin on the screen, which keeps
/// pictures sharp; on a screen too small for that, the design size scaled down.
glm::ivec2 windowSizeFor(glm::ivec2 screen);

/// Resizable. Its context is current for as long as it lives.
class Window {
public:
    /// Throws std::runtime_error, saying what to do, when there is no display or no GL.
    Window();

    /// On a high-density display there are more pixels than window units, in which the mouse moves.
    glm::ivec2 pixelSize() const;
    glm::vec2 toPixel(int mouseX, int mouseY) const;

    void present();

    /// Blocks until the player answers, and tells whether they accepted. Where the desktop can show
    /// no dialog the answer is yes: nothing offered has a price, and no button may be dead.
    bool ask(const Dialog& dialog);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

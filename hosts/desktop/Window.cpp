/*
 * Opens the SDL window with an OpenGL ES 2 context, converts mouse positions to pixels and shows
 * blocking message boxes. SDL itself, the window and the context are members in that order, so
 * each is made after what it depends on and released before it. A failure at any of the three
 * steps ends in an exception with advice for the player.
 */
#include "hosts/desktop/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "hosts/desktop/JavaStandIn.h"

namespace {

constexpr const char* kTitle = "Stormhollow";
constexpr glm::ivec2 kDesignSize{640, 960};
constexpr glm::ivec2 kSmallestSize = kDesignSize / 4;
constexpr float kShareOfScreen = 0.93F;  // Leaves room for the title bar.

/// With no display SDL falls back to a window that nobody can see.
bool isInvisible(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

glm::ivec2 usableScreenSize() {
    SDL_Rect area{};
    // If SDL cannot tell, the design size stands in for the screen, and the window comes out
    // slightly smaller than that.
    return SDL_GetDisplayUsableBounds(0, &area) == 0 ? glm::ivec2(area.w, area.h) : kDesignSize;
}

// SDL reads the GL attributes when it creates the window, so they are set first. The result may be
// null, which the constructor checks.
SDL_Window* createWindow() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr eightBits :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(eightBits, 8);
    }
    // No depth buffer is asked for, but the stencil above is.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = windowSizeFor(usableScreenSize());
    return SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

// A 3840x2160 screen has room for 2.09 times the design height, so the window is 1280x1920. On
// 1366x768 the factor is 0.744, which is used as it is and gives 476x714.
glm::ivec2 windowSizeFor(glm::ivec2 screen) {
    const glm::vec2 room = glm::vec2(screen) * kShareOfScreen / glm::vec2(kDesignSize);
    const float scale = std::min(room.x, room.y);
    return glm::vec2(kDesignSize) * (scale < 1 ? scale : std::floor(scale));
}

// The hints come before SDL_Init() so that they hold from the start. The click-through one lets
// the click that focuses the window also act in the game.
Window::Video::Video() {
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || isInvisible(SDL_GetCurrentVideoDriver())) {
        // The destructor does not run when a constructor throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error(
            "There is no display to open a window on. Start the game from a desktop (DISPLAY or "
            "WAYLAND_DISPLAY must be set), or use `drive` to run it with no window.");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window()
    : window_(createWindow(), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context_) {
        throw std::runtime_error(
            fmt::format("Cannot open an OpenGL ES 2 window: {}. Run ./play, which installs a "
                        "driver that needs no graphics card.",
                        SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_StopTextInput();  // An input method would take the Escape key.
    // Only against tearing: the game paces itself, so it does not matter if this is refused.
    SDL_GL_SetSwapInterval(1);
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

// With 640 units across 1280 pixels, a mouse at 100 is at pixel 200.
glm::vec2 Window::toPixel(int mouseX, int mouseY) const {
    glm::ivec2 units;
    SDL_GetWindowSize(window_.get(), &units.x, &units.y);
    return glm::vec2(mouseX, mouseY) * glm::vec2(pixelSize()) / glm::vec2(units);
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

bool Window::ask(const Dialog& dialog) {
    enum Answer : int { kDismissed, kAccepted };
    constexpr Uint32 kReturnKey = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    constexpr Uint32 kEscapeKey = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    const SDL_MessageBoxButtonData question[] = {{kReturnKey, kAccepted, dialog.accept.c_str()},
                                                 {kEscapeKey, kDismissed, dialog.dismiss.c_str()}};
    // A notice has one button, so both Return and Escape press it.
    const SDL_MessageBoxButtonData notice{kReturnKey | kEscapeKey, kDismissed,
                                          dialog.dismiss.c_str()};
    const bool isNotice = dialog.accept.empty();

    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = window_.get();
    box.title = "Stormhollow message";
    box.message = dialog.message.c_str();
    box.buttons = isNotice ? &notice : question;
    box.numbuttons = isNotice ? 1 : std::ssize(question);

    engine::log("Opening a dialog: {}", dialog.message);
    // Stays the answer unless a button sets another, so closing the box does not accept.
    int answer = kDismissed;
    if (SDL_ShowMessageBox(&box, &answer) != 0) {
        engine::log("Cannot show the dialog: {}", SDL_GetError());
        return !isNotice;
    }
    // Clicks on the game while it was waiting must not act now.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
    return answer == kAccepted;
}

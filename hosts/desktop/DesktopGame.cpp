/*
 * Runs the game inside an SDL window. Each turn of the loop passes window, key and mouse events to
 * the director, asks the pacer how many game frames are due, steps that many, draws once and
 * sleeps until the next is due. A dialog that the game asked for during those frames is shown
 * after them, since it blocks. In the background the loop does no frames and just waits for
 * events.
 */
#include "hosts/desktop/DesktopGame.h"

#include <SDL.h>

#include <cstdlib>
#include <random>
#include <thread>

#include "Classes/comm/GameApplication.h"
#include "engine/Director.h"
#include "engine/core/Random.h"
#include "engine/platform/CurlTransport.h"
#include "engine/platform/MixerOutput.h"
#include "engine/platform/Store.h"
#include "hosts/common/FramePacer.h"
#include "hosts/desktop/JavaStandIn.h"
#include "hosts/desktop/LocalDateService.h"
#include "hosts/desktop/Window.h"

namespace {

/// A signal to quit does not end the wait for an event, so a minimised game looks this often.
constexpr int kBackgroundWaitMs = 250;

// An empty address means that the local clock answers, so no request leaves the machine.
std::unique_ptr<engine::HttpTransport> dateTransport(const Settings& settings) {
    if (settings.dateUrl.empty()) {
        return std::make_unique<LocalDateService>();
    }
    return std::make_unique<engine::CurlTransport>();
}

/// The system draws a dialog in the environment's locale, and leaves Chinese and Japanese lines
/// blank if that is not an installed UTF-8 one. Call this before any thread starts.
void chooseDialogLocale(const Settings& settings) {
    // The language was read from the locale before this, so overriding LC_ALL cannot change it.
    // English keeps the player's own locale.
    if (settings.language != "en") {
        setenv("LC_ALL", "C.UTF-8", 1);
    }
}

class DesktopGame {
public:
    explicit DesktopGame(const Settings& settings)
        : store_(settings.saveFolder),
          audio_(settings.contentFolder),
          http_(dateTransport(settings)),
          director_({.contentFolder = settings.contentFolder,
                     .language = settings.language,
                     .dateUrl = settings.dateUrl,
                     .store = &store_,
                     .audio = &audio_,
                     .http = http_.get(),
                     .java = &java_}) {}

    void run() {
        engine::seedRandom(std::random_device()());
        // The director needs the real drawable size before the first scene is launched.
        fitToWindow();
        director_.launch(std::make_unique<GameApplication>());

        FramePacer pacer(director_.frameInterval());
        while (!director_.hasEnded()) {
            handleEvents();
            if (director_.isInBackground()) {
                // With a null event SDL leaves what arrived in the queue, so the next
                // handleEvents() still sees it.
                SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
                // Otherwise the time spent in the background would count as late frames on return.
                pacer.restart();
                continue;
            }
            // The count may be 0, when the loop woke early; the picture is then drawn again
            // without a step.
            runFrames(pacer.framesDue(FramePacer::Clock::now()));
            if (const auto dialog = java_.takeDialog()) {
                show(*dialog);
                // The time spent reading the dialog is not game time. After a restart nextFrame()
                // is the clock's zero, so the sleep below ends at once.
                pacer.restart();
            }
            std::this_thread::sleep_until(pacer.nextFrame());
        }
    }

private:
    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            director_.step(director_.frameInterval());
        }
        director_.draw();
        window_.present();
    }

    void show(const Dialog& dialog) {
        // The dialog takes the mouse, and Window::ask() throws away a release that came meanwhile,
        // so a finger still down would never lift.
        director_.touchCancel();
        if (window_.ask(dialog)) {
            dialog.onAccept();
        }
    }

    void fitToWindow() {
        const glm::ivec2 size = window_.pixelSize();
        director_.resize(size.x, size.y);
    }

    // Goes from window units to pixels and then to the game's own coordinates; the first two
    // differ on a high-density display.
    engine::Vec2 designPoint(int mouseX, int mouseY) const {
        return director_.toDesignPoint(window_.toPixel(mouseX, mouseY));
    }

    void handleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            switch (event.type) {
                case SDL_QUIT: director_.end(); break;
                case SDL_WINDOWEVENT: handle(event.window); break;
                case SDL_KEYDOWN: handle(event.key); break;
                case SDL_MOUSEMOTION: handle(event.motion); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: handle(event.button); break;
                default: break;
            }
        }
    }

    void handle(const SDL_WindowEvent& event) {
        // Done for every window event, so a resize is covered whichever event reports it.
        fitToWindow();
        switch (event.event) {
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: director_.enterBackground(); break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: director_.enterForeground(); break;
            default: break;
        }
    }

    void handle(const SDL_KeyboardEvent& event) {
        // Holding the key sends repeats, which would otherwise go back several screens.
        if (event.keysym.sym == SDLK_ESCAPE && !event.repeat) {
            director_.pressBack();
        }
    }

    void handle(const SDL_MouseMotionEvent& event) {
        // The mouse also moves with no button down, which no finger can do.
        if (event.state & SDL_BUTTON_LMASK) {
            director_.touchMove(designPoint(event.x, event.y));
        }
    }

    void handle(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) {
            return;
        }
        if (event.state == SDL_PRESSED) {
            director_.touchDown(designPoint(event.x, event.y));
        } else {
            director_.touchUp(designPoint(event.x, event.y));
        }
    }

    engine::Store store_;  // First, so that a second game is refused before a window flashes up.
    // Holds the GL context, so it must exist before the director and be destroyed after it.
    Window window_;
    engine::MixerOutput audio_;
    std::unique_ptr<engine::HttpTransport> http_;
    JavaStandIn java_;
    engine::Director director_;  // Last, so that its services outlive it.
};

}  // namespace

void playOnDesktop(const Settings& settings) {
    // Checked first, so that bad settings are reported before a save or a window is opened.
    checkSettings(settings);
    chooseDialogLocale(settings);
    DesktopGame(settings).run();
}

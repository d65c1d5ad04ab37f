/*
 * Keeps the process's one game and drives it from the app's frame loop. A launch creates the game
 * or, if there is one, brings it into the current context; each frame runs the steps that the
 * pacer finds due and then draws. Calls from Java go through a gate, which stores them until a
 * frame ends with the game in the foreground and afterwards lets them run directly on their own
 * threads.
 */
#include "hosts/jni/AppGame.h"

#include <EGL/egl.h>

#include <atomic>
#include <mutex>
#include <random>
#include <vector>

#include "Classes/comm/GameApplication.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

/// Never freed: as the process ends its GL context is gone, and natives may still be running.
std::atomic<AppGame*> theGame = nullptr;

/// Holds natives back until it is opened.
class NativeGate {
public:
    void pass(std::function<void()> native) {
        // The lock lasts as long as the if statement, so once the gate is open a native runs
        // without holding the mutex.
        if (const std::scoped_lock lock(mutex_); !open_) {
            waiting_.push_back(std::move(native));
            return;
        }
        native();
    }

    void open() {
        const std::scoped_lock lock(mutex_);
        open_ = true;
        // Runs under the lock, so a native that arrives meanwhile waits until the earlier ones are
        // done. A held native must not call pass itself, since the mutex is not recursive.
        for (const auto& native : std::exchange(waiting_, {})) {
            native();
        }
    }

private:
    std::mutex mutex_;
    bool open_ = false;
    std::vector<std::function<void()>> waiting_;
};

NativeGate nativeGate;

}  // namespace

void AppGame::launch(JavaVM* machine, const AppSettings& settings, int width, int height) {
    if (AppGame* game = running()) {
        game->takeCurrentContext();
        return;
    }
    try {
        // If the constructor throws, theGame stays null, and a later launch tries again.
        theGame = std::make_unique<AppGame>(machine, settings, width, height).release();
    } catch (const std::runtime_error& error) {
        engine::log("The game cannot start. {}", error.what());
    }
}

AppGame* AppGame::running() {
    return theGame;
}

void AppGame::runNative(std::function<void()> native) {
    nativeGate.pass(std::move(native));
}

AppGame::AppGame(JavaVM* machine, const AppSettings& settings, int width, int height)
    : store_(settings.saveFolder),
      audio_(settings.contentFolder),
      java_(machine),
      director_({.contentFolder = settings.contentFolder,
                 .language = settings.language,
                 .dateUrl = settings.dateUrl,
                 .store = &store_,
                 .audio = &audio_,
                 .http = &http_,
                 .java = &java_}),
      pacer_(director_.frameInterval()),
      context_(eglGetCurrentContext()) {
    engine::seedRandom(std::random_device()());
    director_.resize(width, height);
    director_.launch(std::make_unique<GameApplication>());
    pacer_ = FramePacer(director_.frameInterval());  // The game sets its rate as it launches.
}

bool AppGame::frame() {
    // After the end, each further call returns here, with no step and no draw.
    if (director_.hasEnded()) {
        audio_.stopAll();
        return false;
    }
    for (int due = pacer_.framesDue(FramePacer::Clock::now()); due > 0; --due) {
        director_.step(director_.frameInterval());
    }
    // Comes after the steps, so that held natives find the state which these frames have set up.
    if (!director_.isInBackground()) {
        nativeGate.open();
    }
    director_.draw();
    return true;
}

void AppGame::takeCurrentContext() {
    // A new context may be given the address of the one that went before it.
    const EGLContext current = eglGetCurrentContext();
    if (current != context_ || !director_.drawsInCurrentContext()) {
        director_.recreateGraphics();
        context_ = current;
    }
}

void AppGame::resume() {
    director_.enterForeground();
    pacer_.restart();
}

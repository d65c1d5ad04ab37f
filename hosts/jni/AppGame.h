/// The game inside the app, which owns the GL surface, the frame loop and the input.
#pragma once

#include <jni.h>

#include <functional>
#include <string>

#include "engine/Director.h"
#include "engine/platform/CurlTransport.h"
#include "engine/platform/MixerOutput.h"
#include "engine/platform/Store.h"
#include "hosts/common/FramePacer.h"
#include "hosts/jni/JniBridge.h"

struct AppSettings {
    std::string contentFolder;
    std::string saveFolder;
    std::string language;
    std::string dateUrl;
};

/// Used on the GL thread only, except where it says otherwise.
class AppGame {
public:
    /// Launches the process's one game into the current GL context. A later call launches nothing
    /// again: when the app's surface has been made anew, it hands the game the new context, and
    /// the game goes on where it was. When the game cannot start, the reason is logged.
    static void launch(JavaVM* machine, const AppSettings& settings, int width, int height);

    /// Null until launched.
    static AppGame* running();

    /// Runs a native at once, on the calling thread, which may be any. One that comes before the
    /// first frame has set up the save is run right after that, so that no purchase is lost.
    static void runNative(std::function<void()> native);

    AppGame(JavaVM* machine, const AppSettings& settings, int width, int height);

    /// Runs the frames that are due and draws. False once the game has ended.
    bool frame();
    /// Makes the game's textures, shaders and buffers again if the current context is new.
    void takeCurrentContext();
    void resume();

    engine::Director& director() { return director_; }

private:
    engine::Store store_;
    engine::MixerOutput audio_;
    engine::CurlTransport http_;
    JniBridge java_;
    engine::Director director_;
    FramePacer pacer_;
    void* context_;  ///< The EGL context that the game draws with, a plain pointer.
};

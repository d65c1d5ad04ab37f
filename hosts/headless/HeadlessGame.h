/// The real game with no window, on simulated time.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Director.h"
#include "engine/platform/Store.h"
#include "hosts/headless/HeadlessContext.h"
#include "hosts/headless/PatientTransport.h"
#include "hosts/headless/RecordingAudio.h"
#include "hosts/headless/RecordingJava.h"

/// The content that was baked with this build.
std::filesystem::path builtContentFolder();

struct GameOptions {
    std::filesystem::path contentFolder = builtContentFolder();
    std::filesystem::path saveFolder;
    std::string language = "en";
    std::uint32_t seed = 1;
    std::string dateUrl;  ///< With none, the date request fails.
    /// The device's calendar; with none, the system clock's.
    std::optional<engine::CalendarDay> today = std::nullopt;
    /// How long the frame after a request waits for its answer; ample for a local server.
    std::chrono::milliseconds patience{200};
};

/// Launched when constructed, with no frame run yet. One exists at a time.
class HeadlessGame {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 960;

    /// Throws std::runtime_error when there is no GL context or the save cannot be used.
    explicit HeadlessGame(const GameOptions& options);

    /// Runs one frame without drawing it.
    void step();
    /// Draws the present state to the end, and returns the draw calls it took.
    int draw();
    Screenshot screenshot();
    /// Replaces the GL context by a new one and hands that to the game, running no frame.
    void recreateContext();

    /// Writes to the store.
    void set(const std::string& key, engine::StoredValue value);
    /// Runs the start scene's frame, unless a frame has run already: without the first-run state no
    /// other screen can be played. What was `set` before it stays as it was set.
    void finishStart();

    /// The current `SCENE_ID`.
    int sceneId() const;

    engine::Director& director() { return director_; }
    engine::Store& store() { return store_; }
    RecordingAudio& audio() { return audio_; }
    RecordingJava& java() { return java_; }

private:
    bool started_ = false;
    engine::StoredValues setBeforeStart_;

    HeadlessContext context_{kWidth, kHeight};
    engine::Store store_;
    RecordingAudio audio_;
    PatientTransport http_;
    RecordingJava java_;
    engine::Director director_;  ///< Last, so that its services outlive it.
};

/// An audio output that makes no sound and lists what it was asked to play.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AudioOutput.h"

/// A missing file gives a fault. Tracks have no length here: one plays until it is stopped.
class RecordingAudio final : public engine::AudioOutput {
public:
    explicit RecordingAudio(std::filesystem::path contentFolder)
        : contentFolder_(std::move(contentFolder)) {}

    /// The tracks and effects started since the last call, in order.
    std::vector<std::string> takePlayed() { return std::exchange(played_, {}); }

    /// The track that is playing or paused; empty when there is none.
    const std::string& track() const { return track_; }
    bool trackLoops() const { return trackLoops_; }
    float musicVolume() const { return musicVolume_; }
    bool effectsPaused() const { return effectsPaused_; }

    void preloadMusic(const std::string& file) override { checkPresent(file); }
    void preloadEffect(const std::string& file) override { checkPresent(file); }

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override { track_.clear(); }
    void pauseMusic() override { musicPaused_ = true; }
    void resumeMusic() override { musicPaused_ = false; }
    bool isMusicPlaying() const override { return !track_.empty() && !musicPaused_; }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }

    void playEffect(const std::string& file, bool loop) override;
    void pauseEffects() override { effectsPaused_ = true; }
    void resumeEffects() override { effectsPaused_ = false; }

    void stopAll() override { stopMusic(); }

private:
    void checkPresent(const std::string& file) const;

    std::filesystem::path contentFolder_;
    std::vector<std::string> played_;
    std::string track_;
    bool trackLoops_ = false;
    bool musicPaused_ = false;
    bool effectsPaused_ = false;
    float musicVolume_ = 1.0F;
};

/// Where sound goes: one background track and any number of effects.
#pragma once

#include <string>

namespace engine {

/// Files are named relative to the content folder. One that is missing or garbled gives a fault
/// and silence. Called on the game thread only.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Hints that a file will be played. Both return at once.
    virtual void preloadMusic(const std::string& file) = 0;
    virtual void preloadEffect(const std::string& file) = 0;

    /// Replaces the current track.
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    /// Continues a paused track; a stopped one stays silent.
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    /// From 0 to 1.
    virtual void setMusicVolume(float volume) = 0;

    virtual void playEffect(const std::string& file, bool loop) = 0;
    virtual void pauseEffects() = 0;
    virtual void resumeEffects() = 0;

    /// Stops the track and every effect.
    virtual void stopAll() = 0;
};

}  // namespace engine

/// Sound through the machine's audio device, by SDL2_mixer. Plays MP3 and WAV.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/AudioOutput.h"

namespace engine {

/// With no audio device the game runs silently. There is one mixer in a process, so only one of
/// these may exist at a time.
class MixerOutput final : public AudioOutput {
public:
    explicit MixerOutput(std::filesystem::path contentFolder);
    ~MixerOutput() override;

    bool hasDevice() const { return sounds_ != nullptr; }

    void preloadMusic(const std::string& file) override;
    void preloadEffect(const std::string& file) override;

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void playEffect(const std::string& file, bool loop) override;
    void pauseEffects() override;
    void resumeEffects() override;

    void stopAll() override;

private:
    class Sounds;

    std::unique_ptr<Sounds> sounds_;  ///< Null with no device.
};

}  // namespace engine

/*
 * Plays music and effects from a content folder through SDL_mixer, finding sounds by file name and
 * loading them on first use. The constructor opens the device and creates the sound caches if that
 * works. Whether those caches exist is what hasDevice() reports, and the playback calls test it,
 * so without a device they do nothing. One music track plays at a time, while effects share a pool
 * of channels. Loaded sounds stay in memory until the destructor frees them.
 */
#include "engine/platform/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;  // That of the content, so that nothing is resampled.
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;  // 23 ms: an effect still feels tied to its touch.
constexpr int kEffectChannels = 24;  // A long link sounds once for each of its tiles.
constexpr int kAllChannels = -1;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

// Leaves nothing half open: if the mixer fails once SDL's audio has started, the subsystem is shut
// down again, so after a false the destructor has nothing to undo.
bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kEffectChannels);
    return true;
}

/// Sounds of one kind by file name, each loaded once. One that fails is remembered as null.
template <class Sound, Sound* (*Load)(const char*), void (*Free)(Sound*)>
class SoundCache {
public:
    Sound* get(const std::filesystem::path& folder, const std::string& file) {
        auto entry = sounds_.find(file);
        if (entry == sounds_.end()) {
            // The entry is stored even when loading failed, so a bad file is reported once and
            // later calls return null without trying the disk again. A unique_ptr does not run its
            // deleter on null.
            entry = sounds_.emplace(file, Handle(Load((folder / file).c_str()), Free)).first;
            if (!entry->second) {
                fault("Cannot play the sound {}: {}", file, Mix_GetError());
            }
        }
        return entry->second.get();
    }

private:
    using Handle = std::unique_ptr<Sound, void (*)(Sound*)>;
    std::map<std::string, Handle> sounds_;
};

}  // namespace

/// Tracks are streamed as they play; effects are decoded whole.
class MixerOutput::Sounds {
public:
    explicit Sounds(std::filesystem::path folder) : folder_(std::move(folder)) {}

    Mix_Music* track(const std::string& file) { return tracks_.get(folder_, file); }
    Mix_Chunk* effect(const std::string& file) { return effects_.get(folder_, file); }

    void checkPresent(const std::string& file) const {
        // The error_code overload does not throw; a path that cannot be examined counts as
        // missing.
        if (std::error_code ignored; !std::filesystem::is_regular_file(folder_ / file, ignored)) {
            fault("The sound {} is missing", file);
        }
    }

private:
    std::filesystem::path folder_;
    SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> tracks_;
    SoundCache<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects_;
};

MixerOutput::MixerOutput(std::filesystem::path contentFolder) {
    if (openDevice()) {
        sounds_ = std::make_unique<Sounds>(std::move(contentFolder));
    } else {
        log("No audio device ({}); the game runs silently", SDL_GetError());
    }
}

MixerOutput::~MixerOutput() {
    if (hasDevice()) {
        // The sounds must be freed while the mixer is still open, so the caches go first.
        sounds_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void MixerOutput::preloadMusic(const std::string& file) {
    if (hasDevice()) {
        sounds_->track(file);
    }
}

void MixerOutput::preloadEffect(const std::string& file) {
    // One effect decodes well within a frame when first played; all at once would slow the launch.
    if (hasDevice()) {
        sounds_->checkPresent(file);
    }
}

void MixerOutput::playMusic(const std::string& file, bool loop) {
    // The old track ends even if the new file cannot be loaded, which leaves silence and not the
    // wrong music.
    stopMusic();
    if (Mix_Music* track = hasDevice() ? sounds_->track(file) : nullptr) {
        // For music the mixer counts plays, so 1 means once through.
        Mix_PlayMusic(track, loop ? kForever : 1);
    }
}

void MixerOutput::stopMusic() {
    if (hasDevice()) {
        Mix_HaltMusic();
    }
}

void MixerOutput::pauseMusic() {
    if (hasDevice()) {
        Mix_PauseMusic();
    }
}

void MixerOutput::resumeMusic() {
    if (hasDevice()) {
        Mix_ResumeMusic();
    }
}

bool MixerOutput::isMusicPlaying() const {
    // A paused track still counts as playing for Mix_PlayingMusic(), hence the second question.
    return hasDevice() && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void MixerOutput::setMusicVolume(float volume) {
    if (hasDevice()) {
        // MIX_MAX_VOLUME is 128, so 0.5 gives 64, and 1.7 is clamped to 1 and gives 128.
        Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
    }
}

void MixerOutput::playEffect(const std::string& file, bool loop) {
    if (Mix_Chunk* effect = hasDevice() ? sounds_->effect(file) : nullptr) {
        // For channels the mixer counts extra repeats, so here 0 means once through. It picks a
        // free channel itself; with all 24 busy, the effect is not heard.
        Mix_PlayChannel(kAnyChannel, effect, loop ? kForever : 0);
    }
}

void MixerOutput::pauseEffects() {
    if (hasDevice()) {
        Mix_Pause(kAllChannels);
    }
}

void MixerOutput::resumeEffects() {
    if (hasDevice()) {
        Mix_Resume(kAllChannels);
    }
}

void MixerOutput::stopAll() {
    // Playback ends but the caches keep their sounds, so they can start again without a reload.
    if (hasDevice()) {
        Mix_HaltMusic();
        Mix_HaltChannel(kAllChannels);
    }
}

}  // namespace engine

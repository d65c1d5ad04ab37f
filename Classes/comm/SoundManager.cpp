/*
 * Plays music and effects only while a stored switch is on, and reads that switch anew at each
 * call, so no copy of it can go stale here. Pausing, stopping and ending reach the audio output
 * whatever the switch says. Changing the switch stores it first and acts on the music second,
 * because the play methods read the stored value back.
 */
#include "Classes/comm/SoundManager.h"

#include <array>

#include "Classes/comm/GameManager.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"
#include "engine/Services.h"
#include "engine/core/Random.h"
#include "engine/platform/AudioOutput.h"

namespace {

using namespace sounds;

/// Leaves the effects room above the music.
constexpr float kMusicVolume = 0.75f;

constexpr std::array kTracks = {kTitleMusic, kBattleMusic1, kBattleMusic2, kWinMusic, kFailMusic};
/// The rarer effects load when they are first played.
constexpr std::array kPreloadedEffects = {
    kButton,   kPass,       kConfirm, kEquipUpgraded, kMagicSlotted, kChest,
    kKnockOut, kMonsterHit, kHeroHit, kShield,        kBlood,        kSword,
    kMana,     kIce,        kPoison,  kFire,          kCast,         kBlessing};

engine::AudioOutput& audio() {
    return *engine::services().audio;
}

}  // namespace

SoundManager* SoundManager::sharedSoundManager() {
    static SoundManager instance;
    return &instance;
}

// Does not ask for the switch, so the files are also preloaded while the sound is off and are
// there when it is turned on.
void SoundManager::initData() {
    for (const char* track : kTracks) {
        audio().preloadMusic(track);
    }
    for (const char* effect : kPreloadedEffects) {
        audio().preloadEffect(effect);
    }
}

void SoundManager::playBgMusic(const std::string& file, bool loop) {
    if (isMusicOn()) {
        audio().playMusic(file, loop);
        audio().setMusicVolume(kMusicVolume);
    }
}

void SoundManager::playBattleMusic() {
    playBgMusic(engine::random(2) == 0 ? kBattleMusic1 : kBattleMusic2, true);
}

// Effects obey the same switch as the music; there is no separate one for them.
void SoundManager::playSound(const std::string& file, bool loop) {
    if (isMusicOn()) {
        audio().playEffect(file, loop);
    }
}

void SoundManager::pauseBgMusic() {
    audio().pauseMusic();
}

void SoundManager::resumeBgMusic() {
    if (isMusicOn()) {
        audio().resumeMusic();
    }
}

void SoundManager::stopBgMusic() {
    audio().stopMusic();
}

void SoundManager::end() {
    audio().stopAll();
}

void SoundManager::switchMusic(bool on) {
    UserDefault::saveBoolCf(keys::kMusic, on);
    // In a scene other than these two, switching on starts nothing by itself: music returns with
    // the next call that plays a track.
    const SCENE_ID scene = GameManager::sharedGameManager()->getCurrentScene();
    if (!on) {
        stopBgMusic();
    } else if (scene == SCENE_MAIN) {
        playBgMusic(kTitleMusic, true);
    } else if (scene == SCENE_GAME) {
        playBattleMusic();
    }
}

// A plain int converts equally well to bool and to unsigned, so a caller must pass exactly one of
// these two types or the call is ambiguous.
void SoundManager::switchMusic(unsigned int index) {
    switchMusic(index == 0);
}

int SoundManager::getSelecedMusicIndex() const {
    return isMusicOn() ? 0 : 1;
}

bool SoundManager::isMusicOn() const {
    return UserDefault::getBoolCfgByKey(keys::kMusic, true);
}

void playEffect(const std::string& file) {
    SoundManager::sharedSoundManager()->playSound(file);
}

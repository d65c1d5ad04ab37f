/// Plays music and effects under the stored sound switch. The files are named in Sounds.h.
#pragma once

#include <string>

#include "Classes/comm/Sounds.h"

class SoundManager {
public:
    static SoundManager* sharedSoundManager();

    /// Preloads the tracks and the common effects.
    void initData();

    void playBgMusic(const std::string& file, bool loop);
    /// Loops one of the two battle tracks, chosen at random.
    void playBattleMusic();
    void playSound(const std::string& file, bool loop = false);

    void pauseBgMusic();
    void resumeBgMusic();
    void stopBgMusic();
    void end();

    /// Stores the switch. Turning it on restarts the track of the title screen or of a fight.
    void switchMusic(bool on);
    /// The same by the index of the title screen's toggle: 0 is on, anything else off.
    void switchMusic(unsigned int index);
    int getSelecedMusicIndex() const;
    bool isMusicOn() const;

private:
    SoundManager() = default;
};

/// Plays an effect once.
void playEffect(const std::string& file);

/// The difficulty picker, from which the fight of an entry starts.
#pragma once

#include "Classes/comm/GameIds.h"
#include "Classes/comm/ModalLayer.h"

inline constexpr int TAG_DIFF_BACK = 0;
/// A button's tag is its difficulty plus one.
inline constexpr int TAG_DIFF_EASY = 1;
inline constexpr int TAG_DIFF_HARD = 2;
inline constexpr int TAG_DIFF_HELL = 3;

struct DifficultyOffer {
    bool open = false;
    bool won = false;
    bool suggested = false;  ///< it is the one to play next

    bool operator==(const DifficultyOffer&) const = default;
};

/// Each win opens the next difficulty, but none beyond easy while the player is being taught.
constexpr DifficultyOffer offerOf(DIFFICULTY difficulty, int entryState, bool teaching) {
    const bool open = entryState >= difficulty && (difficulty == DIFF_EASY || !teaching);
    const bool won = entryState > difficulty;
    return {open, won, open && (!won || difficulty == DIFF_HELL)};
}

class DifficultLayer : public ModalLayer {
public:
    static engine::Ref<DifficultLayer> create(int areaTag, int entry, int entryState);

    DifficultLayer(int areaTag, int entry, int entryState);

private:
    void addButton(DIFFICULTY difficulty, const DifficultyOffer& offer);
    void startFight(DIFFICULTY difficulty);

    int areaTag_;
    int entry_;
};

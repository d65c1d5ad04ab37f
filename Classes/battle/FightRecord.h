/// Which fight is fought and how it has gone, and what of that outlasts it.
#pragma once

#include <array>
#include <span>
#include <string>

#include "Classes/comm/GameIds.h"

namespace engine {
class Node;
}

struct FightRecord {
    bool bFuben = false;  ///< a dungeon (fuben) fight
    int iLevel = 0;       ///< the area's tag, or five times the dungeon's number
    int iWitchLevel = 0;  ///< the entry in the area, or the dungeon's task
    int iStarCount = 0;   ///< the difficulty

    int iRound = 0;
    int iCombo = 0;     ///< sword rounds in a row, up to now
    int iMaxCombo = 0;  ///< the longest such run
    /// By item: `iUseDun`, `iUseXue`, `iUseLan`, `iUseJian`, `iUseReplay`.
    std::array<int, kItemCount> itemsUsed{};
    int iFuhuoJinbi = 0;  ///< recoveries (fuhuo) paid with coins (jinbi)
    bool bFirstClear = false;

    void countRound(bool isSwordRound);

    /// Stores a won level's star and opens the entries that follow it. Banners go to `screen`.
    void storeWin(std::span<const int> opens, engine::Node& screen);

    /// Fades to the result screen, and tells the Java part how the fight went.
    void showResult(bool won) const;
    /// Switches to the screen on which the fight was chosen.
    void returnToChoice() const;

private:
    void storeFirstClear(engine::Node& screen);
    std::string summary(bool won) const;
};

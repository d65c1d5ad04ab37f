/// What a fight's row of the level or dungeon table means at a given difficulty.
#pragma once

#include <optional>
#include <vector>

class DataRow;

inline constexpr int kMonsterGroups = 4;
/// No monster enters a fight twice, so this is also the most that a fight can hold.
inline constexpr int kGroupSize = 5;

/// What all monsters of one fight share.
struct MonsterStats {
    int spId = 0;    ///< its group
    int hitMix = 0;  ///< the lowest blow
    int HitMax = 0;  ///< the highest blow
    int blood = 0;
    int armour = 0;  ///< 0 for none
    // Rounds between its attacks, board magics and curses; 0 or less for never.
    int iRoundHit = 0;
    int iRountMagic = 0;
    int iRoundLock = 0;
};

struct FightSetup {
    int monsterCount = 0;
    int monsterLevel = 0;  ///< only shown
    MonsterStats monster;
    std::vector<int> opens;  ///< the entries of the same area that a win opens
};

/// These give nothing when the row names no monster group or a monster without blood.
std::optional<FightSetup> levelFight(const DataRow& row, int difficulty);
std::optional<FightSetup> dungeonFight(const DataRow& row, int level);

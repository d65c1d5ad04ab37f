/// A snapshot of a fight in plain values, for whatever watches the battle from outside.
#pragma once

#include <vector>

#include "Classes/battle/BattleIds.h"
#include "Classes/battle/rules/Gauge.h"
#include "Classes/battle/rules/TileState.h"

struct FightView {
    GAME_STATE state = STATE_GAME_Loading;
    int round = 0;
    int monstersLeft = 0;

    struct {
        Gauge blood;
        Gauge armour;
        Gauge mana;
        int hit = 0;  ///< for each sword tile
    } hero;

    struct {
        Gauge blood;
        Gauge armour;
        int hitMin = 0;
        int hitMax = 0;
    } boss;

    /// Rounds until the monster attacks, casts and curses.
    struct {
        int hit = 0;
        int magic = 0;
        int curse = 0;
    } countdown;

    /// In cell order. During a fall they are still the tiles of before the move.
    std::vector<TileState> tiles;
};

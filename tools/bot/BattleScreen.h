/// Playing one fight, with whatever lesson it teaches, and leaving its result screen.
#pragma once

#include "tools/bot/Player.h"
#include "tools/bot/Tactics.h"

namespace bot {

struct FightResult {
    bool won = false;
    int rounds = 0;
    bool taught = false;  ///< it had a tutorial
};

/// From the moment a fight is chosen until its result screen is up.
FightResult playFight(Player& player, Style style, std::mt19937& chance);

/// Goes on from a result screen, through the magic guide that it may begin.
void leaveResult(Player& player);

}  // namespace bot

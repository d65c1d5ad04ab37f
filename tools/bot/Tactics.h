/// Which move to make. Like a fair player, the bot weighs what each move brings now, and never
/// works out how the board will fall.
#pragma once

#include <random>
#include <variant>
#include <vector>

#include "Classes/battle/rules/CombatRules.h"
#include "tools/bot/Links.h"

namespace bot {

enum class Style {
    Sensible,  ///< sees links of up to seven tiles, and uses magics and items
    Casual,    ///< the same, but sees no more than five tiles, and so never defuses
    Random,    ///< links any three tiles
};

/// What the player knows when it is their turn.
struct Turn {
    struct Skill {
        HERO_ZHUDONG magic;
        int level = 1;
        int cost = 0;
        bool ready = false;
    };

    FightView fight;
    int attackPeriod = 1;
    float critical = 0;
    HeroMagics magics;  ///< that will act on this move
    std::vector<Skill> skills;
    std::array<int, kItemCount> stock{};
};

/// An empty link stands for no move at all.
using Move = std::variant<Link, HERO_ZHUDONG, ITEM_TYPE>;

Move chooseMove(const Turn& turn, Style style, std::mt19937& chance);

}  // namespace bot

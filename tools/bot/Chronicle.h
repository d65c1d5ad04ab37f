/// What happened in a campaign, and the figures by which its balance is judged.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/bot/BattleScreen.h"

namespace bot {

struct Fight {
    int area = 0;   ///< or the dungeon
    int entry = 0;  ///< or the task
    bool inDungeon = false;
    DIFFICULTY difficulty = DIFF_EASY;
    bool isReplay = false;  ///< of a fight that has been won, for its coins
    int attempt = 1;
    FightResult result{};

    bool isOnRoad() const { return !inDungeon && !isReplay && difficulty == DIFF_EASY; }
};

/// The hero as he leaves an area.
struct Milestone {
    int area = 0;
    int level = 0;
    double equipment = 0;  ///< the mean level of the five parts
    int coins = 0;
    int diamonds = 0;
};

/// Of some of the fights.
struct Tally {
    int entries = 0;
    int wonAtOnce = 0;
    int mostTries = 0;
    std::vector<int> rounds;  ///< of the wins, from the shortest to the longest

    double firstTryShare() const;
    /// The rounds within which this share of the wins ended; 0.5 gives the median.
    int roundsAt(double share) const;
};

struct Chronicle {
    std::vector<Fight> fights;
    std::vector<Milestone> areas;

    std::vector<Fight> fightsWhere(const std::function<bool(const Fight&)>& holds) const;
    Tally tally(const std::function<bool(const Fight&)>& counts) const;
    /// The easy fights of the areas from one to another.
    Tally road(int firstArea, int lastArea) const;
    /// A line for each area, and the totals.
    std::string report() const;
};

}  // namespace bot

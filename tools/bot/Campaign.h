/// The bot that plays the game from an empty save, by touches alone. It reads the screen and the
/// store, but changes nothing except through its finger, and takes no free coins.
#pragma once

#include <vector>

#include "tools/bot/Chronicle.h"

namespace bot {

enum class Ambition {
    Road,        ///< the areas at easy, and nothing else
    Excursions,  ///< also a run in each dungeon, and every star of the first two areas
    Everything,  ///< and after the last area, every other star, dungeon task and upgrade
};

struct Plan {
    static constexpr int kLastArea = 209;

    int lastArea = kLastArea;
    /// Random play would never get far, so it makes only the first try at each fight of the second
    /// page, with a hero who has been played sensibly.
    Style style = Style::Sensible;
    Ambition ambition = Ambition::Excursions;
    /// The active magics to carry, the dearest to the player's heart first.
    std::vector<int> favourites = {HERO_ZHUDONG_ZHANSHEN, HERO_ZHUDONG_KUANGNU,
                                   HERO_ZHUDONG_XINYANGZHIDUN, HERO_ZHUDONG_ZHIREZHIJIAN,
                                   HERO_ZHUDONG_ZHENJI};
    std::uint32_t seed = 1;
};

/// Plays a game that has just been launched, and writes what happens into `chronicle` as it goes.
/// Throws Stuck on a fault of the game, at a dead end, and at a fight that it loses too often.
void playCampaign(HeadlessGame& game, const Plan& plan, Chronicle& chronicle);

}  // namespace bot

/// How the bot spends what it has earned.
#pragma once

#include <span>

#include "tools/bot/Player.h"

namespace bot {

/// Learns what is new, takes the first three of `favourites` that the hero knows into the slots,
/// and buys upgrades, the cheapest first, for all but the price of two recoveries. Active magics
/// outside the slots are bought only if `everything` is set.
void developHero(Player& player, std::span<const int> favourites, bool everything);

}  // namespace bot

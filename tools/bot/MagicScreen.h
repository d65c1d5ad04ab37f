/// What the bot does on the magic screen.
#pragma once

#include <span>

#include "Classes/comm/GameIds.h"
#include "tools/bot/Player.h"

namespace bot {

/// Looks at the trees that hold something new: that is how magics are learned.
void learnMagics(Player& player);

/// Goes there and buys the next level of a magic.
void upgradeMagic(Player& player, MAGIC_KIND kind, int magic);

/// Puts these magics, three at most, into the slots, unless they are there.
void fillSlots(Player& player, std::span<const int> magics);

/// Follows whichever of the screen's two guides runs, as far as the map.
void followMagicGuide(Player& player);

}  // namespace bot

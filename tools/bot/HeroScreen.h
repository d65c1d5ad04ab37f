/// What the bot does on the hero screen.
#pragma once

#include "Classes/hero/EquipParts.h"
#include "tools/bot/Player.h"

namespace bot {

/// Goes there and buys the next level of a part, by its row.
void upgradeEquipment(Player& player, int row);

/// From the accepted gift to the map.
void followEquipmentGuide(Player& player);

}  // namespace bot

/// Getting from any screen outside a fight to any other.
#pragma once

#include "tools/bot/Player.h"

namespace bot {

/// To the title, the map, the hero, the magics or the dungeons.
void goTo(Player& player, SCENE_ID screen);

/// To the level selection of an open area.
void goToArea(Player& player, int areaTag);

}  // namespace bot

/// What the bot does on the title, in an area, in the dungeons and in the achievement list. Each
/// of these first goes to its screen.
#pragma once

#include "Classes/comm/GameIds.h"
#include "tools/bot/Player.h"

namespace bot {

/// On an empty save, the play button leads straight into it.
void startFirstFight(Player& player);
void startFight(Player& player, int areaTag, int entry, DIFFICULTY difficulty);
void startDungeonRun(Player& player, int dungeon, int task);

/// Opens a chest or rests at a station, and follows the guide that comes with it.
void useEntry(Player& player, int areaTag, int entry);
void claimStarPrize(Player& player, int areaTag);
/// Takes every reward that waits.
void claimAchievements(Player& player);

}  // namespace bot

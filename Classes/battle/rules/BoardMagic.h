/// The monster's work on the board: which tiles it picks, where ice and poison spread, and how
/// hard a magic tile hits. Tiles are named by their place in the list that is passed in.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Classes/battle/rules/Dice.h"
#include "Classes/battle/rules/TileState.h"

using TileList = std::span<const TileState>;

/// One of the four magics, or MAGIC_TYPE_NONE for a lock; all five are equally likely.
MAGIC_TYPE drawBoardMagic(const Dice& dice);

/// A tile for a lock or a magic, or nothing when every tile carries a mark.
std::optional<int> drawMagicTarget(TileList tiles, const Dice& dice);
/// The same for a curse, which never takes a mana tile.
std::optional<int> drawCurseTarget(TileList tiles, const Dice& dice);

/// The tiles that catch ice or poison from the sources: every second tile around them, counted in
/// list order with the source itself. The count runs on from one source to the next.
std::vector<int> spreadVictims(TileList tiles, std::span<const int> sources);

/// What a removed magic tile takes from whoever it flies at. `HitMax` is the monster's top blow.
int magicTileDamage(const TileState& tile, int HitMax);

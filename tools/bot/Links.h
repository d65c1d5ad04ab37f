/// Finding links on a battle's board, and drawing them with the finger as a player would.
#pragma once

#include <span>
#include <vector>

#include "Classes/battle/FightView.h"

namespace engine {
class Director;
class Node;
}  // namespace engine

namespace bot {

/// Cells, from the first tile to the last.
using Link = std::vector<int>;

/// The longest link of a kind, up to `limit` tiles; empty when there is none of three. On a board
/// crowded with one kind the search settles for the longest it has met.
Link longestLink(const FightView& fight, ELE_NAME kind, int limit = 12);

/// The longest link of each kind that has one.
std::vector<Link> longestLinks(const FightView& fight, int limit = 12);

/// Puts the finger down on the first cell and moves it through the others. Runs no frame.
void drawLink(engine::Director& director, std::span<const int> cells);
/// The same, and lifts the finger on the last cell.
void playLink(engine::Director& director, std::span<const int> cells);

/// What a tutorial's hand points at, a little beyond its fingertip.
engine::Vec2 pointedAt(const engine::Node& hand);

}  // namespace bot

/// Where the 52 cells of the hexagonal board lie, and which of them touch.
///
/// The eight columns hold seven and six cells in turn, the odd ones half a row lower. Cells are
/// numbered row by row from the top left; the four cells of the short bottom row are 48 to 51.
/// A cell's tag is row * 8 + column, which differs from its number only in that bottom row.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"

namespace board {

inline constexpr int kColumns = 8;
inline constexpr int kCellCount = 52;
inline constexpr int kNoCell = -1;

inline constexpr int kShortestLink = 3;
/// A link of this length defuses the magic tiles around its last tile.
inline constexpr int kDefusingLink = 6;

// All of these are multiples of 1/8, so positions on the board are exact and compare equal.
inline constexpr float kTileWidth = 95.0f;
inline constexpr float kColumnPitch = 0.75f * kTileWidth;
inline constexpr float kRowPitch = 83.0f;
inline constexpr float kTop = 673.5f;

// A cell's record (`OriginalItem`) is worked out, not kept: its tag (`iTag`, `getiTag`) and the two
// coordinates of its centre (`Fx`, `Fy`, read by `getFx`, `getFy`). No cell moves, so none has
// setters (`setiTag`, `setFx`, `setFy`), and no list of the records (`originalArray`) is needed.
int cellTag(int cell);
int column(int cell);
engine::Vec2 centre(int cell);
/// The lower left corner of the picture that lies under the cell's tile.
engine::Vec2 socketCorner(int cell);

/// The cell that a finger at this point means, or kNoCell.
int getEleIndex(engine::Vec2 point);

/// Whether the two centres are those of one cell or of two neighbours.
bool withinReach(engine::Vec2 a, engine::Vec2 b);
std::vector<int> neighbours(int cell);

/// The arrow drawn between two linked tiles.
struct LinkArrow {
    engine::Vec2 position;
    float rotation = 0;
};

/// Nothing when the two centres are not those of neighbours.
std::optional<LinkArrow> linkArrow(engine::Vec2 from, engine::Vec2 to);

/// Whether a finger has come far enough back into a tile to undo the link's last step.
bool stepsBackInto(engine::Vec2 tileCentre, engine::Vec2 point);

/// The centre of a bubble that has a corner on the cell and opens toward the board's middle.
engine::Vec2 bubbleCentre(int cell, engine::Vec2 bubble);

/// A new tile that drops into the column of a removed one.
struct Refill {
    int removedCell = 0;
    int rows = 0;  ///< 1 lands in the column's top cell, 2 in the one below, and so on
    float targetY = 0;
};

struct FallPlan {
    std::array<int, kCellCount> rows{};  ///< how far each remaining tile falls
    std::vector<Refill> refills;
};

FallPlan planFall(std::span<const int> removedCells);

/// Where a column's new tiles start: one row above its top cell.
float refillStartY(int column);

}  // namespace board

/*
 * Converts between cell numbers, positions on the screen and neighbourhood on the hexagonal board,
 * with y growing upward. Everything starts from column and row, which hide the irregular numbering
 * of the short bottom row, and from centre, on which the tests for neighbours are built. The
 * functions keep no state. planFall applies the same numbering to work out how tiles drop after a
 * removal.
 */
#include "Classes/battle/rules/BoardGeometry.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace board {
namespace {

constexpr int kFullRows = 6;
constexpr int kFirstBottomCell = kFullRows * kColumns;
constexpr float kHalfRow = kRowPitch / 2;
constexpr float kScreenWidth = 640.0f;
// The board is 95 + 7 * 71.25 = 593.75 wide, which leaves a margin of 23.125 on either side.
constexpr float kLeft = (kScreenWidth - (kTileWidth + (kColumns - 1) * kColumnPitch)) / 2;
/// Half the width of a hexagon's rectangular core.
constexpr float kHalfCore = kTileWidth / 4;

int row(int cell) {
    return cell / kColumns;
}

bool isOdd(int column) {
    return column % 2 == 1;
}

int rowCount(int column) {
    return isOdd(column) ? kFullRows : kFullRows + 1;
}

float columnTop(int column) {
    return isOdd(column) ? kTop - kHalfRow : kTop;
}

bool withinAPixel(float a, float b) {
    return std::abs(a - b) < 1.0f;
}

}  // namespace

// The bottom row has tiles in the even columns only: cell 50 is in column 2 * (50 - 48) = 4, and
// its tag is 6 * 8 + 4 = 52.
int column(int cell) {
    return cell < kFirstBottomCell ? cell % kColumns : 2 * (cell - kFirstBottomCell);
}

int cellTag(int cell) {
    return row(cell) * kColumns + column(cell);
}

// Cell 0 has its centre at (70.625, 632), and cell 1 at (141.875, 590.5), half a row lower.
Vec2 centre(int cell) {
    return {kLeft + kTileWidth / 2 + kColumnPitch * column(cell),
            columnTop(column(cell)) - kHalfRow - kRowPitch * row(cell)};
}

Vec2 socketCorner(int cell) {
    constexpr Vec2 kFirstSocket{25.5f, 590.0f};
    const Vec2 offset = centre(cell) - centre(0);
    return kFirstSocket + offset;
}

int getEleIndex(Vec2 point) {
    const float across = (point.x - kLeft) / kColumnPitch;
    // Checked before the cast, which would turn -0.5 into column 0. The negated form also rejects
    // a NaN.
    if (!(across >= 0 && across < kColumns)) {
        return kNoCell;
    }
    const int column = static_cast<int>(across);
    const float down = (columnTop(column) - point.y) / kRowPitch;
    if (!(down >= 0 && down < rowCount(column))) {
        return kNoCell;
    }
    const int row = static_cast<int>(down);
    // Only even columns have a seventh row, so halving the column gives the place in the bottom
    // row. The point (200, 500) falls in column 2 and row 2, which is cell 18.
    return row == kFullRows ? kFirstBottomCell + column / 2 : row * kColumns + column;
}

bool withinReach(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) <= kColumnPitch && std::abs(a.y - b.y) <= kRowPitch;
}

std::vector<int> neighbours(int cell) {
    std::vector<int> found;
    for (int other = 0; other < kCellCount; ++other) {
        if (other != cell && withinReach(centre(cell), centre(other))) {
            found.push_back(other);
        }
    }
    return found;
}

std::optional<LinkArrow> linkArrow(Vec2 from, Vec2 to) {
    struct Direction {
        Vec2 step;
        Vec2 arrow;
        float rotation;
    };
    // Rotations run clockwise from an arrow pointing straight up.
    static constexpr std::array<Direction, 6> kDirections = {{
        {{-kColumnPitch, kHalfRow}, {-kHalfCore, kHalfRow / 2}, -60},
        {{-kColumnPitch, -kHalfRow}, {-kHalfCore, -kHalfRow / 2}, -120},
        {{0, kRowPitch}, {0, kHalfRow}, 0},
        {{0, -kRowPitch}, {0, -kHalfRow}, 180},
        {{kColumnPitch, kHalfRow}, {kHalfCore, kHalfRow / 2}, 60},
        {{kColumnPitch, -kHalfRow}, {kHalfCore, -kHalfRow / 2}, 120},
    }};
    for (const Direction& direction : kDirections) {
        if (withinAPixel(to.x - from.x, direction.step.x) &&
            withinAPixel(to.y - from.y, direction.step.y)) {
            return LinkArrow{from + direction.arrow, direction.rotation};
        }
    }
    return std::nullopt;
}

// This box is 47.5 wide, narrower than the 71.25 that getEleIndex gives a column, so a finger near
// a tile's side does not undo a step.
bool stepsBackInto(Vec2 tileCentre, Vec2 point) {
    return std::abs(point.x - tileCentre.x) < kHalfCore &&
           std::abs(point.y - tileCentre.y) < kHalfRow;
}

Vec2 bubbleCentre(int cell, Vec2 bubble) {
    const bool opensRight = cell % kColumns <= 2;
    const bool opensDown = row(cell) == 0;
    return centre(cell) +
           Vec2{(opensRight ? bubble.x : -bubble.x) / 2, (opensDown ? -bubble.y : bubble.y) / 2};
}

float refillStartY(int column) {
    return columnTop(column) + kHalfRow;
}

FallPlan planFall(std::span<const int> removedCells) {
    FallPlan plan;
    std::array<int, kColumns> gaps{};
    // Going from the highest number down visits each column from bottom to top, so below already
    // counts all the gaps under a cell.
    for (int cell = kCellCount - 1; cell >= 0; --cell) {
        int& below = gaps[column(cell)];
        if (std::ranges::find(removedCells, cell) == removedCells.end()) {
            plan.rows[cell] = below;
        } else {
            ++below;
            // If cells 8 and 24 go, 24 yields a refill with rows 1 and 8 one with rows 2, landing
            // at y 632 and 549. Tile 16 falls one row and tile 0 two.
            plan.refills.push_back({cell, below, refillStartY(column(cell)) - kRowPitch * below});
        }
    }
    return plan;
}

}  // namespace board

/// Where the magics, their connectors and the three slots of a magic tree lie.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "Classes/comm/GameIds.h"
#include "engine/core/Geometry.h"

namespace magicTree {

/// The magics that a connector joins. It is decoration: no magic requires another.
inline constexpr std::array<std::pair<int, int>, 10> kConnectors = {
    {{0, 1}, {1, 2}, {3, 2}, {4, 3}, {2, 5}, {3, 6}, {7, 6}, {6, 8}, {6, 9}, {8, 10}}};

/// The slots' frame rests on this height.
inline constexpr float kSlotRowBottom = 120;

/// The tree stands on the slots' frame, and so depends on that picture's height.
engine::Vec2 magicPosition(MAGIC_KIND kind, int magic, engine::Vec2 window, float slotRowHeight);
engine::Vec2 slotCentre(int slot, engine::Vec2 window);
/// The slot under a point; on an edge between two, the left one.
std::optional<int> slotAt(engine::Vec2 point, engine::Vec2 window);

}  // namespace magicTree

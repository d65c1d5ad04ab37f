#include "Classes/hero/MagicTreeLayout.h"

#include <algorithm>
#include <cmath>

#include "Classes/comm/Magics.h"

using engine::Rect;
using engine::Vec2;

namespace magicTree {
namespace {

/// The side of a magic's picture, and of a slot.
constexpr float kPicture = 116;
constexpr float kSlotY = 183;
/// The height that the bars, the tabs and the slots take from the tree.
constexpr float kFurniture = 455;
constexpr float kWidestGap = 15;

}  // namespace

Vec2 magicPosition(MAGIC_KIND kind, int magic, Vec2 window, float slotRowHeight) {
    const float room = std::min(window.x, window.y - kFurniture);
    const float gap = std::min(std::trunc((room - 4 * kPicture - 10) / 3), kWidestGap);
    const float pitch = kPicture + 2 * gap;
    const float bottomRow =
        kSlotRowBottom + 1.5f * slotRowHeight + (window.y - kFurniture) / 2 - 2 * pitch;
    const auto [column, row] = treeCell(kind, magic);
    return {window.x / 2 + (column - 1.5f) * pitch, bottomRow + row * pitch};
}

Vec2 slotCentre(int slot, Vec2 window) {
    return {window.x / 2 + static_cast<float>(slot - 1) * kPicture, kSlotY};
}

std::optional<int> slotAt(Vec2 point, Vec2 window) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (Rect::around(slotCentre(slot, window), {kPicture, kPicture}).contains(point)) {
            return slot;
        }
    }
    return std::nullopt;
}

}  // namespace magicTree

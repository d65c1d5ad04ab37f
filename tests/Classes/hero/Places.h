/// Where a player touches the hero and magic screens.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace places {

inline constexpr engine::Vec2 kMapTab{96, 60};

inline constexpr engine::Vec2 kShoesRow{92, 635};
inline constexpr engine::Vec2 kUpgradePart{320, 290};
inline constexpr engine::Vec2 kCloseButton{45, 650};

inline constexpr engine::Vec2 kUpgradeMagic{473, 290};
inline constexpr engine::Vec2 kCancelButton{167, 290};
inline constexpr engine::Vec2 kPassiveTab{473, 824};
inline constexpr std::array<engine::Vec2, 3> kSlots{{{204, 183}, {320, 183}, {436, 183}}};

}  // namespace places

/// The twenty areas of the world map: where each lies, how many fights it holds and its name.
#pragma once

#include <array>
#include <cmath>
#include <string>

#include "Classes/comm/GameIds.h"
#include "engine/core/Geometry.h"

inline constexpr int kMapPageCount = 2;

struct MapArea {
    int tag;
    /// From the page's first area, before the map's scale.
    engine::Vec2 offset;
    /// Half the size of the touch box, which the map's scale does not change.
    engine::Vec2 touchReach;
    int fightCount;
};

/// The areas of map page 0 or 1, in tag order.
const std::array<MapArea, kAreasPerPage>& areasOfPage(int page);

/// The frame that lights the area up while it is selected.
std::string areaFrame(int areaTag);

/// These give a fault and an empty text when the language table holds no such name.
std::string areaName(int areaTag);
std::string dungeonName(int dungeon);

/// Whether the point is less than `reach` away from `centre` along both axes.
inline bool isStrictlyWithin(engine::Vec2 point, engine::Vec2 centre, engine::Vec2 reach) {
    return std::abs(point.x - centre.x) < reach.x && std::abs(point.y - centre.y) < reach.y;
}

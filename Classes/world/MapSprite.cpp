/*
 * Creates hidden area highlights and tests touches against a reach given separately from the
 * picture.
 */
#include "Classes/world/MapSprite.h"

#include "Classes/world/Areas.h"
#include "engine/Director.h"

using namespace engine;

Ref<MapSprite> MapSprite::createMapSprite(std::string_view frameName, Vec2 touchReach,
                                          int areaTag) {
    auto area = make<MapSprite>(frameName, touchReach);
    area->setTag(areaTag);
    area->setVisible(false);
    return area;
}

MapSprite::MapSprite(std::string_view frameName, Vec2 touchReach)
    : Sprite(frameName), touchReach_(touchReach) {}

bool MapSprite::isInside(Vec2 point, int page) const {
    // Window points ignore scrolling, hence the shift: with a width of 720, an area at x 900
    // appears at 180 on page 1.
    return isStrictlyWithin(point, position() - Vec2(windowSize().x * page, 0), touchReach_);
}

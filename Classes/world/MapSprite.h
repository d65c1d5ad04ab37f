/// One area of the world map: its highlight, shown while it is selected, and its touch box.
#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

class MapSprite : public engine::Sprite {
public:
    /// A hidden highlight, tagged with its area.
    static engine::Ref<MapSprite> createMapSprite(std::string_view frameName,
                                                  engine::Vec2 touchReach, int areaTag);

    MapSprite(std::string_view frameName, engine::Vec2 touchReach);

    /// Whether a point of the window lies strictly inside the touch box while `page` is in view.
    bool isInside(engine::Vec2 point, int page) const;

private:
    engine::Vec2 touchReach_;
};

/// The marker of one entry of an area: a fight, a chest or a recovery station.
#pragma once

#include <string_view>

#include "Classes/world/LevelRecords.h"
#include "engine/scene/Sprite.h"

class LevelSprite : public engine::Sprite {
public:
    /// A marker tagged with its entry index. It only remembers (x, y): the caller places it.
    /// Without its frame it is blank and cannot be hit, but still carries its entry.
    static engine::Ref<LevelSprite> createLevelSprite(std::string_view frameName, float x, float y,
                                                      int areaTag, int index, LEVEL_ENTRY kind,
                                                      int state);
    /// The picture, in "level_scene_list.plist", of an entry of this kind in this state.
    static const char* frameFor(LEVEL_ENTRY kind, int state);

    using Sprite::Sprite;

    /// Whether the point lies strictly inside the unscaled picture.
    bool isInside(engine::Vec2 point) const;

    bool bTouched = false;  ///< a touch began on it, and its action has not run since
    int iArea = 0;
    int iIndex = 0;
    LEVEL_ENTRY iType = LEVEL_ENTRY_NORMAL;
    int iEntryState = LEVEL_STATE_CLOSED;
    int iCoins = 0;                    ///< what a chest holds
    engine::Sprite* spStar = nullptr;  ///< the stars over an open fight; a child of the screen
    engine::Ref<engine::Node> glow;    ///< the particles around it while it waits; likewise
    float fX = 0;
    float fY = 0;
};

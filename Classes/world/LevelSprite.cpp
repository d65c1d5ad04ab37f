/*
 * Builds level markers, picks their pictures and hit-tests them. frameFor chooses a frame name by
 * kind and state, while createLevelSprite stores the entry's data beside whatever frame it is
 * handed, so the caller must keep picture and state in step.
 */
#include "Classes/world/LevelSprite.h"

#include "Classes/world/Areas.h"

using namespace engine;

Ref<LevelSprite> LevelSprite::createLevelSprite(std::string_view frameName, float x, float y,
                                                int areaTag, int index, LEVEL_ENTRY kind,
                                                int state) {
    auto marker = make<LevelSprite>(frameName);
    marker->fX = x;
    marker->fY = y;
    marker->iArea = areaTag;
    marker->iIndex = index;
    marker->iType = kind;
    marker->iEntryState = state;
    marker->setTag(index);
    return marker;
}

const char* LevelSprite::frameFor(LEVEL_ENTRY kind, int state) {
    const bool untouched = state == LEVEL_STATE_CLOSED || state == LEVEL_STATE_OPEN;
    switch (kind) {
        case LEVEL_ENTRY_BOX: return untouched ? "level_box_closed.png" : "level_bos_open.png";
        case LEVEL_ENTRY_HUIFU:
            return untouched ? "level_huifu_open.png" : "level_huifu_closed.png";
        case LEVEL_ENTRY_NORMAL: break;
    }
    return state == LEVEL_STATE_CLOSED ? "level_closed.png" : "level_open.png";
}

bool LevelSprite::isInside(Vec2 point) const {
    // Half the size is the reach each way: a 100 by 80 picture at (200, 300) takes x between 150
    // and 250.
    return isStrictlyWithin(point, position(), size() * 0.5F);
}

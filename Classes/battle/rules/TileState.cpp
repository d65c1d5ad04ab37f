/*
 * Changes a tile's marks: `becomeMagic` wipes what the tile carried before it sets one new
 * countdown, and `countDown` lets a round pass.
 */
#include "Classes/battle/rules/TileState.h"

#include <initializer_list>

void TileState::becomeMagic(MAGIC_TYPE type) {
    clearCountdowns();
    iMagicType = type;
    eleName = magicKind(type);
    bIceSpread = false;
    switch (type) {
        case MAGIC_TYPE_ICE: iIceNum = kMagicTileRounds; break;
        case MAGIC_TYPE_FIRE: iHuoNum = kFireRounds; break;
        case MAGIC_TYPE_DU: iDuNum = kMagicTileRounds; break;
        case MAGIC_TYPE_XURUO: iXuruoNum = kMagicTileRounds; break;
        case MAGIC_TYPE_NONE: break;
    }
}

void TileState::clearCountdowns() {
    // The magic type stays, so a cleared magic tile still counts as marked.
    iLockNum = iCurseNum = iIceNum = iDuNum = iHuoNum = iXuruoNum = 0;
    bCurse = false;
}

void TileState::countDown() {
    // Stopping at 0 matters for ice, which bursts at exactly 0.
    for (int* rounds : {&iLockNum, &iIceNum, &iDuNum, &iHuoNum, &iXuruoNum}) {
        if (*rounds > 0) {
            --*rounds;
        }
    }
}

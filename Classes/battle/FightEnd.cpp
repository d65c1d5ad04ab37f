/*
 * Reads ahead what follows a fight's outcome; a loss needs no victory sheet and skips it.
 */
#include "Classes/battle/FightEnd.h"

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/FightTables.h"
#include "Classes/comm/ScreenFiles.h"
#include "engine/Assets.h"

namespace fightEnd {

void prepare(bool won, int level) {
    if (won) {
        engine::assets().prefetchSheet(kVictorySheet);
    }
    screens::prefetch(won ? SCENE_WIN : SCENE_FAIL);
    CommFunc::prefetchLargePicture(fightBackgroundFile(level));
}

void loadVictory() {
    engine::assets().loadSheet(kVictorySheet);
}

void release() {
    engine::assets().releaseSheet(kVictorySheet);
    // Covers a sheet that was read ahead but never loaded.
    engine::assets().forgetPrefetch(kVictorySheet);
}

}  // namespace fightEnd

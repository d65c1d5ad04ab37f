#include "Classes/battle/FightEnd.h"

#include "Classes/comm/ScreenFiles.h"
#include "engine/Assets.h"

namespace fightEnd {

void prepare(bool won) {
    if (won) {
        engine::assets().loadSheet(kVictorySheet);
    }
    screens::loadSheetsOf(won ? SCENE_WIN : SCENE_FAIL);
}

void release() {
    engine::assets().releaseSheet(kVictorySheet);
}

}  // namespace fightEnd

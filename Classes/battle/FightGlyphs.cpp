/*
 * Only passes the call on; a part whose numbers should be ready before play needs its own
 * `prepareGlyphs` called here.
 */
#include "Classes/battle/FightGlyphs.h"

#include "Classes/battle/EleSprite.h"
#include "Classes/battle/effects/Fanfares.h"
#include "Classes/battle/hud/ItemDrawer.h"
#include "Classes/battle/hud/StatBars.h"
#include "Classes/battle/hud/StatusIcons.h"

void prepareFightGlyphs() {
    StatBars::prepareGlyphs();
    EleSprite::prepareGlyphs();
    ItemDrawer::prepareGlyphs();
    StatusIcons::prepareGlyphs();
    fanfares::prepareGlyphs();
}

/// What the battle tells a result screen about the fight.
#pragma once

struct FightOutcome {
    bool bFuben = false;  ///< it was a dungeon fight
    int iLevel = 0;       ///< the area tag; in a dungeon five times its number
    int iWitchLevel = 0;  ///< the entry's index; in a dungeon the task
    int iRound = 0;
    int iMaxCombo = 0;
    int iStarCount = 0;        ///< the difficulty; only a win has it
    bool bFirstClear = false;  ///< the first win of this entry at this difficulty
};

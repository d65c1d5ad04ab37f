/// What a magic's next level asks for.
#pragma once

#include "Classes/comm/MagicTable.h"

enum UP_STATE : int {
    UPSTATE_READY,     ///< can be upgraded, if the price can be paid
    UPSTATE_VIEW,      ///< not learned yet, or for another reason only to be looked at
    UPSTATE_LOWLEVEL,  ///< the hero's level is too low
    UPSTATE_FULL,      ///< at its last level
};

struct MagicUpgrade {
    MAGIC_KIND iWitchScene;   ///< which kind of magic
    int iWitchJinengChecked;  ///< which magic of that kind
    /// The present level; 0 while the magic is not learned.
    int level;
    UP_STATE upState;
    int iNeedLevel;
    Price price;        ///< `iCoinCost` and `iDiamondCost`
    int iMofaDangqian;  ///< mana (mofa) of a cast at the present (dangqian) level
    int iMofaQianghua;  ///< and at the upgraded (qianghua) one

    bool isPossible() const { return upState == UPSTATE_READY && wallet::canAfford(price); }
    /// Whether there is a next level to show beside the present one.
    bool showsNextLevel() const { return upState == UPSTATE_READY || upState == UPSTATE_LOWLEVEL; }
};

/// From the table and the stored levels. A magic whose next row is missing can only be viewed.
MagicUpgrade magicUpgrade(MAGIC_KIND kind, int magic);

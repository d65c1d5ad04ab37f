/// The arithmetic of the hero screen's stat panel. A fight works out its own hero separately.
#pragma once

class Equip;

struct HeroSheet {
    int iHuJia = 0;  ///< armour
    int iBlood = 0;
    int iAttack = 0;
    int iMagic = 0;  ///< mana
};

/// The levels of the three passive magics that raise a stat; negative for one not learned.
struct StatPassives {
    int armour = -1;
    int blood = -1;
    int mana = -1;
};

HeroSheet heroSheet(int heroLevel, const Equip& equip, const StatPassives& passives);

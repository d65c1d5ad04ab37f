#include "Classes/hero/HeroSheet.h"

#include "Classes/comm/Equip.h"
#include "Classes/comm/Numbers.h"

namespace {

/// 5 % more, and 2 % for each level after the first. `Step` is the precision of the latter, on
/// which the truncated result can depend.
template <class Step>
int withPassive(int value, int level) {
    if (level < 0) {
        return value;
    }
    const auto base = static_cast<float>(value);
    const float firstLevel = base * 0.05f;
    if (level < 2) {
        return truncateToInt(base + firstLevel);
    }
    return truncateToInt(base + (firstLevel + static_cast<Step>(level - 1) * Step(0.02) * base));
}

}  // namespace

HeroSheet heroSheet(int heroLevel, const Equip& equip, const StatPassives& passives) {
    const EquipBonus bonus = equip.total();
    const int armour = 10 * heroLevel + 140 + bonus.armour;
    const int blood = 25 * heroLevel + 100 + bonus.blood;
    const int attack = 8 * (heroLevel + 4) + bonus.attack;
    const int mana = 5 * heroLevel + 45 + bonus.mana;
    return {.iHuJia = withPassive<double>(armour, passives.armour),
            .iBlood = withPassive<float>(blood, passives.blood),
            .iAttack = attack,
            .iMagic = withPassive<double>(mana, passives.mana)};
}

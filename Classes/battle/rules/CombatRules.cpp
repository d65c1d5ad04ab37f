/*
 * Turns levels, equipment and magics into the numbers of a fight, without keeping any state. The
 * figures of each magic come from `magicFigures`; the rules below look up whether the magic is in
 * force or learned, and leave the value alone if it isn't. Most bonuses are applied one after the
 * other with a cut to a whole number in between, so changing their order can change the result by
 * a point. Dice are rolled only for magics that are present, which means the number of rolls
 * depends on the hero.
 */
#include "Classes/battle/rules/CombatRules.h"

#include <algorithm>

namespace {

/// Below this share of its maximum, blood wakes the fury and armour the guard.
constexpr double kDesperateShare = 0.2;

/// Levels 0 and 1 act alike.
int stepsAboveFirst(int level) {
    return std::max(level - 1, 0);
}

/// A value that starts at `base` and grows by `step` with each further level.
double scaled(double base, double step, int level) {
    // With base 1.5 and step 0.2, level 3 gives 1.5 + 0.2 * 2 = 1.9.
    return base + step * stepsAboveFirst(level);
}

int times(int value, double factor) {
    return static_cast<int>(value * factor);
}

/// A passive bonus of `share(level)`, where the passive magic is learned.
int withBonus(int value, double (*share)(int), std::optional<int> level) {
    // The cut comes after the sum, so small values may gain nothing: a share of 0.05 turns 350
    // into 367 but leaves 15 at 15.
    return level ? static_cast<int>(value + share(*level) * value) : value;
}

int withWarGod(int damage, const HeroMagics& magics) {
    const auto level = magics.active[HERO_ZHUDONG_ZHANSHEN];
    return level ? times(damage, magicFigures::warGodFactor(*level)) : damage;
}

double blessingFactor(const HeroMagics& magics) {
    const auto level = magics.active[HERO_ZHUDONG_ZHUFU];
    // 1.0 stands for no blessing, so callers can multiply without asking.
    return level ? magicFigures::blessingFactor(*level) : 1.0;
}

float criticalChance(const Striker& hero, const HeroMagics& magics) {
    float chance = hero.critical;
    const auto fury = magics.passive[HERO_BEIDONG_FURY];
    // The share must be strictly below a fifth. A gauge with a maximum of 0 has the fraction 0 and
    // so counts as desperate too.
    if (fury && hero.blood.fraction() < kDesperateShare) {
        chance = static_cast<float>(chance + magicFigures::furyCritical(*fury));
    }
    if (const auto rage = magics.active[HERO_ZHUDONG_BAONU]) {
        chance = static_cast<float>(chance + magicFigures::rageCritical(*rage));
    }
    // The sum isn't capped; a chance above 1 simply makes every strike critical.
    return chance;
}

}  // namespace

namespace magicFigures {

double searingFactor(int level) {
    return scaled(1.1, 0.1, level);
}

double searingBonus(int level) {
    return scaled(10, 15, level);
}

double shockFactor(int level) {
    return scaled(1.3, 0.1, level);
}

int shockStunChance(int level) {
    return 5 + stepsAboveFirst(level);
}

double blessingFactor(int level) {
    return scaled(1.2, 0.1, level);
}

double bloodthirstShare(int level) {
    return scaled(0.3, 0.05, level);
}

int berserkExtraSwords(int level) {
    return level;
}

double faithShieldFactor(int level) {
    return scaled(0.3, 0.1, level);
}

double curseBreakerFactor(int level) {
    return scaled(1.3, 0.1, level);
}

double rageCritical(int level) {
    return scaled(0.3, 0.01, level);
}

double warGodFactor(int level) {
    return scaled(1.5, 0.2, level);
}

double lastStandFactor(int level) {
    return scaled(1.2, 0.1, level);
}

double keenEyeCritical(int level) {
    // Counts from level 0 rather than level 1: 0.01 at level 0, 0.02 at level 1.
    return 0.01 * level + 0.01;
}

double passiveStatShare(int level) {
    return scaled(0.05, 0.02, level);
}

double swiftnessShare(int level) {
    return scaled(0.1, 0.02, level);
}

double guardShare(int level) {
    return scaled(0.1, 0.02, level);
}

// Levels 0 to 2 give 0.05, level 3 jumps to 0.08, and each further level adds 0.01.
double furyCritical(int level) {
    // The first two levels add only the base.
    return (level > 2 ? 0.01 * level : 0.0) + 0.05;
}

int pierceChance(int level) {
    return 11 + stepsAboveFirst(level);
}

int regenerationChance(int level) {
    return 5 + 2 * stepsAboveFirst(level);
}

int regenerationHealPercent(int level) {
    return 8 + 2 * stepsAboveFirst(level);
}

int linkStunChance(int level) {
    return 4 + stepsAboveFirst(level);
}

}  // namespace magicFigures

// Equipment is added before the passive share, so the share raises it as well. At level 10 with no
// equipment, blood is 350, and 367 with its passive magic at level 1. Attack gets no passive bonus
// here; mastery raises the hit later, in `rollStrike`.
HeroStats heroStats(int level, const HeroStats& equipment, const HeroMagics& magics) {
    const auto& passive = magics.passive;
    HeroStats stats{
        .blood = withBonus(25 * level + 100 + equipment.blood, magicFigures::passiveStatShare,
                           passive[HERO_BEIDONG_BLOOD]),
        .armour = withBonus(10 * level + 140 + equipment.armour, magicFigures::passiveStatShare,
                            passive[HERO_BEIDONG_HUJIA]),
        .mana = withBonus(5 * level + 45 + equipment.mana, magicFigures::passiveStatShare,
                          passive[HERO_BEIDONG_LAN]),
        .attack = 7 * level + 35 + equipment.attack,
        .critical = 0.05f + equipment.critical,
    };
    if (const auto keenness = passive[HERO_BEIDONG_BAOJI]) {
        stats.critical =
            static_cast<float>(stats.critical + magicFigures::keenEyeCritical(*keenness));
    }
    return stats;
}

int linkGain(int maximum, int tiles) {
    // Links shorter than three tiles still win the tenth. A maximum of 200 gives 20 for three
    // tiles and 20 + 16 = 36 for five.
    return static_cast<int>(maximum * 0.1 + maximum * 0.04 * std::max(tiles - 3, 0));
}

// Blessing, mastery and guard follow in that order, each cut off before the next: 36 becomes 43,
// then 45, then 49 with all three at level 1. The guard looks at the armour as it is passed in,
// without this gain.
int boostedGain(Gauge stat, int tiles, bool isArmour, const HeroMagics& magics) {
    int gain = times(linkGain(stat.maximum, tiles), blessingFactor(magics));
    gain = withBonus(gain, magicFigures::passiveStatShare, magics.passive[HERO_BEIDONG_BOOST]);
    if (isArmour && stat.fraction() < kDesperateShare) {
        gain = withBonus(gain, magicFigures::guardShare, magics.passive[HERO_BEIDONG_GUARD]);
    }
    return gain;
}

int swiftMana(Gauge mana, const HeroMagics& magics) {
    const auto level = magics.passive[HERO_BEIDONG_XUNJIE];
    if (!level) {
        return mana.value;
    }
    const int missing = mana.maximum - mana.value;
    // Shrinks the gap instead of adding to the value, so the maximum can't be passed. At level 1,
    // 50 of 100 becomes 100 - 50 * 0.9 = 55. A second call on that result gains again, so call it
    // once for each change.
    return static_cast<int>(mana.maximum - missing * (1 - magicFigures::swiftnessShare(*level)));
}

int rollRegeneration(int bloodMaximum, const HeroMagics& magics, const Dice& dice) {
    const auto level = magics.passive[HERO_BEIDONG_REGEN];
    if (!level) {
        return 0;
    }
    // Multiplies before dividing, as the percentage alone would be cut to 0: 350 blood at level 1
    // heals 350 * 8 / 100 = 28.
    return dice(kPercent) < magicFigures::regenerationChance(*level)
               ? bloodMaximum * magicFigures::regenerationHealPercent(*level) / kPercent
               : 0;
}

bool rollLinkStun(const HeroMagics& magics, const Dice& dice) {
    const auto level = magics.passive[HERO_BEIDONG_STUN];
    return level && dice(kPercent) < magicFigures::linkStunChance(*level);
}

int rollMonsterBlow(int hitMix, int HitMax, const Dice& dice) {
    // The added 1 makes the highest blow reachable: for 4 to 8 the dice have 5 sides and add 0 to
    // 4. Equal ends skip the roll.
    return HitMax > hitMix ? hitMix + dice(HitMax - hitMix + 1) : hitMix;
}

// Raises the damage step by step: critical, searing, shock, then blessing. With a hit of 21 and
// three tiles, a critical strike deals 126; searing at level 1 makes it 126 * 1.1 + 10 = 148.6,
// and a blessing at level 1 about 178.3. Scripted dice must answer in the order critical, stun,
// pierce, leaving out the rolls of absent magics.
Strike rollStrike(const Striker& hero, int tiles, const HeroMagics& magics, const Dice& dice) {
    const int hit = withBonus(withWarGod(hero.hit, magics), magicFigures::passiveStatShare,
                              magics.passive[HERO_BEIDONG_BOOST]);
    Strike strike;
    strike.critical = kPercent * criticalChance(hero, magics) >= static_cast<float>(dice(kPercent));
    // A reference, so each step below writes straight into the strike that is returned.
    float& damage = strike.damage;
    damage = static_cast<float>(hit * tiles * (strike.critical ? 2 : 1));

    if (const auto level = magics.active[HERO_ZHUDONG_ZHIREZHIJIAN]) {
        damage = static_cast<float>(damage * magicFigures::searingFactor(*level) +
                                    magicFigures::searingBonus(*level));
    }
    if (const auto level = magics.active[HERO_ZHUDONG_ZHENJI]) {
        damage = static_cast<float>(damage * magicFigures::shockFactor(*level));
        strike.stuns = dice(kPercent) < magicFigures::shockStunChance(*level);
    }
    damage = static_cast<float>(damage * blessingFactor(magics));
    if (const auto level = magics.active[HERO_ZHUDONG_SHIXUE]) {
        // Taken after the last change to the damage, so the hero heals a share of the full blow.
        // Moving it up would leave out the blessing.
        strike.stolenBlood = static_cast<float>(damage * magicFigures::bloodthirstShare(*level));
    }
    if (const auto level = magics.passive[HERO_BEIDONG_QIANNENG]) {
        strike.pierces = dice(kPercent) < magicFigures::pierceChance(*level);
    }
    return strike;
}

std::optional<int> directMagicDamage(HERO_ZHUDONG magic, int hit, int armour,
                                     const HeroMagics& magics) {
    // The magic is used as an index before the switch sorts it out, so it must be a valid active
    // magic even where the answer is nothing.
    const auto level = magics.active[magic];
    if (!level) {
        return std::nullopt;
    }
    switch (magic) {
        case HERO_ZHUDONG_XINYANGZHIDUN:
            return times(armour, magicFigures::faithShieldFactor(*level));
        case HERO_ZHUDONG_POFUCHENZHOU: return times(armour, magicFigures::lastStandFactor(*level));
        case HERO_ZHUDONG_JIEZHOU:
            // The only one of the three that grows with the hit rather than the armour, and the
            // only one that the war god raises.
            return withWarGod(times(hit, magicFigures::curseBreakerFactor(*level)), magics);
        default: return std::nullopt;
    }
}

std::optional<int> berserkDamage(int hit, int tiles, const HeroMagics& magics) {
    const auto level = magics.active[HERO_ZHUDONG_KUANGNU];
    if (!level) {
        return std::nullopt;
    }
    // The extra swords count as further tiles: a hit of 21, three tiles and level 2 give 21 * 5 =
    // 105, and 157 with the war god at level 1. Criticals and the blessing play no part.
    return withWarGod(hit * (tiles + magicFigures::berserkExtraSwords(*level)), magics);
}

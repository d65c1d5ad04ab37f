/// The battle's arithmetic: the hero's stats, gains and damage, with every magic that alters them.
///
/// Each stage is worked out in double precision and cut off to a whole number, except the damage
/// of a strike, which stays a float from the critical roll on.
#pragma once

#include <array>
#include <optional>

#include "Classes/battle/rules/Dice.h"
#include "Classes/battle/rules/Gauge.h"
#include "Classes/comm/GameIds.h"

/// The level of each active magic that is in force and of each passive one that is learned.
struct HeroMagics {
    std::array<std::optional<int>, kActiveMagicCount> active;
    std::array<std::optional<int>, kPassiveMagicCount> passive;
};

struct HeroStats {
    int blood = 0;
    int armour = 0;
    int mana = 0;
    int attack = 0;
    float critical = 0;  ///< the chance, 0 to 1

    int hitPerTile() const { return static_cast<int>(attack * 0.2); }
};

HeroStats heroStats(int level, const HeroStats& equipment, const HeroMagics& magics);

/// What each magic does at a level, as the rules below apply it; the magic screens and the
/// battle's panel show the same figures. Levels 0 and 1 act alike, except where said.
/// A factor multiplies, a share is a part of a whole, and a chance is in a hundred.
namespace magicFigures {

double searingFactor(int level);  ///< of a strike's damage
double searingBonus(int level);   ///< added to it
double shockFactor(int level);
int shockStunChance(int level);
double blessingFactor(int level);  ///< of every gain and strike
double bloodthirstShare(int level);
int berserkExtraSwords(int level);  ///< at level 0, none
double faithShieldFactor(int level);
double curseBreakerFactor(int level);
double rageCritical(int level);
double warGodFactor(int level);
double lastStandFactor(int level);

double keenEyeCritical(int level);  ///< levels 0 and 1 differ
/// The share by which Iron Skin, Stout Heart, Deep Well and Mastery raise what they raise.
double passiveStatShare(int level);
double swiftnessShare(int level);
double guardShare(int level);
double furyCritical(int level);
int pierceChance(int level);
int regenerationChance(int level);
int regenerationHealPercent(int level);  ///< of the maximum blood
int linkStunChance(int level);

}  // namespace magicFigures

/// Armour, blood or mana won by a link: a tenth of the maximum for three tiles,
/// and 4 % more for each further one.
int linkGain(int maximum, int tiles);

/// The same with the hero's magics. Only armour profits from the guard.
int boostedGain(Gauge stat, int tiles, bool isArmour, const HeroMagics& magics);

/// Swiftness makes up a part of the missing mana whenever the mana changes.
int swiftMana(Gauge mana, const HeroMagics& magics);

/// The blood that regeneration heals in this round; mostly none.
int rollRegeneration(int bloodMaximum, const HeroMagics& magics, const Dice& dice);

/// Whether a link stuns the monster for a round.
bool rollLinkStun(const HeroMagics& magics, const Dice& dice);

/// The monster's blow. A range that ends below its start deals `hitMix`.
int rollMonsterBlow(int hitMix, int HitMax, const Dice& dice);

struct Striker {
    int hit = 0;  ///< for each tile
    float critical = 0;
    Gauge blood;
};

struct Strike {
    float damage = 0;
    bool critical = false;
    bool stuns = false;
    bool pierces = false;   ///< it passes the monster's armour by
    float stolenBlood = 0;  ///< healed by the hero
};

/// The hero's strike for a link of swords.
Strike rollStrike(const Striker& hero, int tiles, const HeroMagics& magics, const Dice& dice);

/// The damage of a magic that hits by itself: the shield of faith, the curse breaker or the last
/// stand. Nothing for any other magic, and for one that is not in force.
std::optional<int> directMagicDamage(HERO_ZHUDONG magic, int hit, int armour,
                                     const HeroMagics& magics);

/// The extra strike that follows a link while the hero is berserk.
std::optional<int> berserkDamage(int hit, int tiles, const HeroMagics& magics);

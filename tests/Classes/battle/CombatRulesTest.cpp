/*
 * Checks the arithmetic of combat apart from any screen: the hero's stats, gains, strikes,
 * chances, wounds, and the setup of a fight from a table row. Chance enters through a Dice, which
 * the tests replace by a fixed roll or run through all hundred rolls to count how often something
 * happens. Helpers make a hero with a single magic, so a changed number can be laid to that magic.
 * The longest test ties the figures in the magics' descriptions to what the rules do, so a change
 * to one without the other fails here.
 */
#include "Classes/battle/rules/CombatRules.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Classes/battle/rules/FightSetup.h"
#include "Classes/comm/DataTable.h"
#include "Classes/comm/MagicDescription.h"

namespace {

// A low roll makes a chance come true and a high one does not, so always(0) brings on whatever can
// happen and always(99) keeps it out. The cap keeps the roll legal on a die with fewer sides.
Dice always(int roll) {
    return [roll](int sides) { return std::min(roll, sides - 1); };
}

// Sets one active magic and leaves the others as a new HeroMagics has them.
HeroMagics active(HERO_ZHUDONG magic, int level) {
    HeroMagics magics;
    magics.active[magic] = level;
    return magics;
}

HeroMagics passive(HERO_BEIDONG magic, int level) {
    HeroMagics magics;
    magics.passive[magic] = level;
    return magics;
}

/// How many of the hundred rolls make it happen.
int chanceOf(const std::function<bool(const Dice&)>& happens) {
    int count = 0;
    // Each die that a rule throws during one call gets the same roll.
    for (int roll = 0; roll < kPercent; ++roll) {
        count += happens(always(roll));
    }
    return count;
}

// With a hit of 8, a link of three strikes for 24; full blood keeps out the magics that wait for a
// dying hero.
constexpr Striker kHero{.hit = 8, .critical = 0.05f, .blood = {100, 100}};

TEST(CombatRules, HeroStatsGrowWithLevelAndPassives) {
    const auto values = [](const HeroStats& stats) {
        return std::array{stats.blood, stats.armour, stats.mana, stats.hitPerTile()};
    };
    // Each level adds 25 blood, 10 armour and 5 mana: at level 50 blood is 125 + 49 * 25 = 1350.
    EXPECT_EQ(values(heroStats(1, {}, {})), (std::array{125, 150, 50, 8}));
    EXPECT_EQ(values(heroStats(50, {}, {})), (std::array{1350, 640, 295, 77}));
    // Equipment adds to blood, armour and mana in full, but its hit of 8 raises the hit per tile
    // only from 8 to 10.
    EXPECT_EQ(values(heroStats(1, {50, 115, 50, 8}, {})), (std::array{175, 265, 100, 10}));
    EXPECT_EQ(heroStats(1, {}, passive(HERO_BEIDONG_HUJIA, 3)).armour, 163);
    // A passive entered at level 0 still counts: armour is 157 here against 150 with no entry at
    // all.
    EXPECT_EQ(heroStats(1, {}, passive(HERO_BEIDONG_HUJIA, 0)).armour, 157);
    EXPECT_EQ(heroStats(1, {}, passive(HERO_BEIDONG_BLOOD, 1)).blood, 131);
    EXPECT_EQ(heroStats(1, {}, passive(HERO_BEIDONG_LAN, 10)).mana, 61);
    EXPECT_FLOAT_EQ(heroStats(1, {}, passive(HERO_BEIDONG_BAOJI, 10)).critical, 0.16f);
}

TEST(CombatRules, Gains) {
    // Two tiles gain a tenth of the maximum, as three do; from there six tiles add 18 more, which
    // makes 33 of 150.
    EXPECT_EQ(linkGain(150, 2), 15);
    EXPECT_EQ(linkGain(150, 6), 33);
    // ZHUFU raises the gain by a fifth: 33 becomes 39.6, cut to 39.
    EXPECT_EQ(boostedGain({0, 150}, 6, true, active(HERO_ZHUDONG_ZHUFU, 1)), 39);
    EXPECT_EQ(boostedGain({0, 150}, 6, false, passive(HERO_BEIDONG_BOOST, 1)), 34);
    // GUARD helps armour alone, and only below a fifth of the maximum: 29 of 150 gains 36, while
    // 30, exactly a fifth, gains the plain 33.
    const HeroMagics guard = passive(HERO_BEIDONG_GUARD, 1);
    EXPECT_EQ(boostedGain({29, 150}, 6, true, guard), 36);
    EXPECT_EQ(boostedGain({30, 150}, 6, true, guard), 33);
    EXPECT_EQ(boostedGain({29, 150}, 6, false, guard), 33);
    EXPECT_EQ(swiftMana({40, 100}, passive(HERO_BEIDONG_XUNJIE, 1)), 46);
    EXPECT_EQ(swiftMana({40, 100}, passive(HERO_BEIDONG_XUNJIE, 3)), 48);
    // Regeneration is a matter of chance, so the lowest roll is needed to see its amount.
    EXPECT_EQ(rollRegeneration(200, passive(HERO_BEIDONG_REGEN, 1), always(0)), 16);
    EXPECT_EQ(rollRegeneration(200, passive(HERO_BEIDONG_REGEN, 10), always(0)), 52);
}

TEST(CombatRules, StrikeDamage) {
    // Three tiles at 8 make 24, and the highest roll keeps critical strikes out, so the rest of
    // each figure is the magic's: ZHUFU gives 24 * 1.2 = 28.8. The fraction is kept here and is
    // cut only when the blow lands, in takeBlow.
    const std::pair<HeroMagics, float> cases[] = {
        {{}, 24},
        {active(HERO_ZHUDONG_ZHIREZHIJIAN, 1), 36.4f},
        {active(HERO_ZHUDONG_ZHIREZHIJIAN, 3), 71.2f},
        {active(HERO_ZHUDONG_ZHENJI, 2), 33.6f},
        {active(HERO_ZHUDONG_ZHUFU, 1), 28.8f},
        {active(HERO_ZHUDONG_ZHANSHEN, 2), 39},
        {passive(HERO_BEIDONG_BOOST, 10), 27},
    };
    for (const auto& [magics, damage] : cases) {
        EXPECT_FLOAT_EQ(rollStrike(kHero, 3, magics, always(99)).damage, damage);
    }
    // The lowest roll makes the strike critical, which doubles 4 * 8 = 32.
    EXPECT_EQ(rollStrike(kHero, 4, {}, always(0)).damage, 64);
    // Stolen blood is a share of the damage: 16 of the 40 that five tiles deal.
    EXPECT_FLOAT_EQ(rollStrike(kHero, 5, active(HERO_ZHUDONG_SHIXUE, 3), always(99)).stolenBlood,
                    16);
    EXPECT_EQ(berserkDamage(8, 6, active(HERO_ZHUDONG_KUANGNU, 2)), 64);
    const auto direct = [](HERO_ZHUDONG magic) {
        // Ten and a hundred are far enough apart to tell which of them a magic draws on: JIEZHOU
        // makes 13 out of the ten, the other two 30 and 120 out of the armour of a hundred.
        return directMagicDamage(magic, 10, 100, active(magic, 1));
    };
    EXPECT_EQ(direct(HERO_ZHUDONG_XINYANGZHIDUN), 30);
    EXPECT_EQ(direct(HERO_ZHUDONG_JIEZHOU), 13);
    EXPECT_EQ(direct(HERO_ZHUDONG_POFUCHENZHOU), 120);
}

TEST(CombatRules, Chances) {
    // The pointer to a member picks which outcome of the strike is counted, so one helper serves
    // critical strikes, stuns and piercing.
    const auto strikes = [](bool Strike::*outcome, const HeroMagics& magics, Striker hero = kHero) {
        return chanceOf(
            [&](const Dice& dice) { return rollStrike(hero, 3, magics, dice).*outcome; });
    };
    // Just under a fifth of his blood, where FURY starts to work: it lifts the count from 6 to 21
    // for this hero and leaves a healthy one at 6.
    const Striker dying{.hit = 8, .critical = 0.05f, .blood = {19, 100}};
    // A critical chance of 0.05 comes up on six of the hundred rolls, not five.
    EXPECT_EQ(strikes(&Strike::critical, {}), 6);
    EXPECT_EQ(strikes(&Strike::critical, active(HERO_ZHUDONG_BAONU, 1)), 36);
    EXPECT_EQ(strikes(&Strike::critical, passive(HERO_BEIDONG_FURY, 10)), 6);
    EXPECT_EQ(strikes(&Strike::critical, passive(HERO_BEIDONG_FURY, 10), dying), 21);
    EXPECT_EQ(strikes(&Strike::stuns, active(HERO_ZHUDONG_ZHENJI, 1)), 5);
    EXPECT_EQ(strikes(&Strike::pierces, passive(HERO_BEIDONG_QIANNENG, 1)), 11);
    EXPECT_EQ(chanceOf([](auto dice) { return rollLinkStun(passive(HERO_BEIDONG_STUN, 6), dice); }),
              9);
    EXPECT_EQ(chanceOf([](auto dice) {
                  return rollRegeneration(100, passive(HERO_BEIDONG_REGEN, 4), dice) > 0;
              }),
              11);
    EXPECT_EQ(rollMonsterBlow(10, 14, always(99)), 14);
    // A highest blow that lies below the base does not pull it down: the monster still strikes for
    // 10.
    EXPECT_EQ(rollMonsterBlow(10, 3, always(99)), 10);
}

/// What a description says, number by number, as the player reads it.
using Figures = std::vector<std::string>;

// Everything is compared as text, so a whole number and a fraction differ even when their values
// agree: 30 is not 30.0.
template <typename... Numbers>
Figures figures(Numbers... numbers) {
    return {fmt::format("{}", numbers)...};
}

Figures shown(MAGIC_KIND kind, int magic, int level) {
    Figures texts;
    for (const TextValue& value : shownFigures(kind, magic, level)) {
        // A figure is either an int or a double, and a double is read with one decimal. Should
        // TextValue gain another alternative, std::get would throw here and fail the test.
        texts.push_back(std::holds_alternative<int>(value)
                            ? fmt::format("{}", std::get<int>(value))
                            : fmt::format("{:.1f}", std::get<double>(value)));
    }
    return texts;
}

TEST(CombatRules, EveryFigureThatAMagicShowsIsWhatItsRuleGives) {
    // Each figure is measured by playing its rule on a large round number, which the rules' cuts
    // to whole points change by less than a hundredth of a percent.
    constexpr int kWhole = 10000;
    // Rounding hides the point that a rule may cut away: 12999 of 10000 is 129.99 percent and
    // reads 130.
    const auto percentOf = [](double part) { return std::lround(part * kPercent / kWhole); };
    const auto strike = [](const HeroMagics& magics, const Dice& dice = always(99)) {
        // One tile, no critical strike of the hero's own and full blood: the damage is the hit of
        // 10000 plus what the magic does.
        return rollStrike({.hit = kWhole, .critical = 0, .blood = {1, 1}}, 1, magics, dice);
    };
    const auto strikes = [&](bool Strike::*outcome, const HeroMagics& magics) {
        return chanceOf([&](const Dice& dice) { return strike(magics, dice).*outcome; });
    };
    // The rise in critical strikes over a hero's own, with his stats from the same magics.
    const auto criticalRise = [](const HeroMagics& magics, Gauge blood) {
        // The stats are worked out from the same magics because a passive such as BAOJI raises the
        // critical chance there, not in the strike.
        const auto criticals = [blood](const HeroMagics& with) {
            const Striker hero{
                .hit = 1, .critical = heroStats(1, {}, with).critical, .blood = blood};
            return chanceOf(
                [&](const Dice& dice) { return rollStrike(hero, 1, with, dice).critical; });
        };
        // Subtracting the plain hero's count also removes the extra roll that his own chance takes
        // in: 36 - 6 gives the 30 of BAONU at level 1.
        return criticals(magics) - criticals({});
    };
    // Equipment fills each stat up to exactly 10000, for blood 10000 - 125 = 9875, so that a rise
    // of 500 points reads as 5 percent.
    const HeroStats base = heroStats(1, {}, {});
    const HeroStats equipment{
        .blood = kWhole - base.blood, .armour = kWhole - base.armour, .mana = kWhole - base.mana};
    const auto statRise = [&](int HeroStats::*stat, const HeroMagics& magics) {
        return percentOf(heroStats(1, equipment, magics).*stat - kWhole);
    };
    // A link of three gains a tenth of the maximum.
    const auto gainRise = [&](bool isArmour, const HeroMagics& magics) {
        // An empty gauge is also what GUARD needs, since it works only below a fifth.
        return percentOf(boostedGain({0, 10 * kWhole}, 3, isArmour, magics) - kWhole);
    };
    const auto armourDamage = [&](HERO_ZHUDONG magic, const HeroMagics& magics) {
        // A magic that deals no direct damage gives an empty optional, and value() then throws, so
        // a wrong entry in the table cannot pass as a zero.
        return directMagicDamage(magic, 0, kWhole, magics).value();
    };

    // Each row names a magic and the measurement that must yield its figures, in the order in
    // which the description shows them. The measurements refer to the helpers above, so the table
    // must not outlive them.
    const std::vector<std::tuple<MAGIC_KIND, int, std::function<Figures(const HeroMagics&)>>>
        rules = {
            {ZHUDONG_SCENE, HERO_ZHUDONG_ZHIREZHIJIAN,
             [&](auto m) {
                 // A striker left at his defaults shows the part of the damage that does not come
                 // from his hit. Taking it off the full strike separates the percentage from the
                 // flat bonus.
                 const float bonus = rollStrike({}, 1, m, always(99)).damage;
                 return figures(percentOf(strike(m).damage - bonus), std::lround(bonus));
             }},
            {ZHUDONG_SCENE, HERO_ZHUDONG_ZHENJI,
             [&](auto m) {
                 return figures(percentOf(strike(m).damage), strikes(&Strike::stuns, m));
             }},
            {ZHUDONG_SCENE, HERO_ZHUDONG_ZHUFU,
             [&](auto m) { return figures(percentOf(strike(m).damage)); }},
            {ZHUDONG_SCENE, HERO_ZHUDONG_SHIXUE,
             [&](auto m) { return figures(percentOf(strike(m).stolenBlood)); }},
            {ZHUDONG_SCENE, HERO_ZHUDONG_KUANGNU,
             [](auto m) { return figures(berserkDamage(1, 0, m).value()); }},
            {ZHUDONG_SCENE, HERO_ZHUDONG_CANYING, [](auto /*m*/) { return Figures{}; }},
            {ZHUDONG_SCENE, HERO_ZHUDONG_XINYANGZHIDUN,
             [&](auto m) {
                 // This magic is shown as a multiple of the armour, not as a percentage, hence one
                 // decimal: 3000 of 10000 reads 0.3.
                 const double times = armourDamage(HERO_ZHUDONG_XINYANGZHIDUN, m) / double{kWhole};
                 return Figures{fmt::format("{:.1f}", times)};
             }},
            {ZHUDONG_SCENE, HERO_ZHUDONG_JIEZHOU,
             [&](auto m) {
                 return figures(
                     percentOf(directMagicDamage(HERO_ZHUDONG_JIEZHOU, kWhole, 0, m).value()));
             }},
            {ZHUDONG_SCENE, HERO_ZHUDONG_BAONU,
             [&](auto m) {
                 return figures(criticalRise(m, {1, 1}));
             }},
            {ZHUDONG_SCENE, HERO_ZHUDONG_ZHANSHEN,
             [&](auto m) { return figures(percentOf(strike(m).damage - kWhole)); }},
            {ZHUDONG_SCENE, HERO_ZHUDONG_POFUCHENZHOU,
             [&](auto m) {
                 return figures(percentOf(armourDamage(HERO_ZHUDONG_POFUCHENZHOU, m)));
             }},

            {BEIDONG_SCENE, HERO_BEIDONG_BAOJI,
             [&](auto m) {
                 return figures(criticalRise(m, {1, 1}));
             }},
            {BEIDONG_SCENE, HERO_BEIDONG_HUJIA,
             [&](auto m) { return figures(statRise(&HeroStats::armour, m)); }},
            {BEIDONG_SCENE, HERO_BEIDONG_BLOOD,
             [&](auto m) { return figures(statRise(&HeroStats::blood, m)); }},
            {BEIDONG_SCENE, HERO_BEIDONG_LAN,
             [&](auto m) { return figures(statRise(&HeroStats::mana, m)); }},
            {BEIDONG_SCENE, HERO_BEIDONG_XUNJIE,
             [&](auto m) {
                 return figures(percentOf(swiftMana({0, kWhole}, m)));
             }},
            {BEIDONG_SCENE, HERO_BEIDONG_GUARD, [&](auto m) { return figures(gainRise(true, m)); }},
            {BEIDONG_SCENE, HERO_BEIDONG_FURY,
             [&](auto m) {
                 // Measured on a dying hero, because at full blood FURY would show no rise.
                 return figures(criticalRise(m, {19, 100}));
             }},
            {BEIDONG_SCENE, HERO_BEIDONG_BOOST,
             [&](auto m) { return figures(gainRise(false, m)); }},
            {BEIDONG_SCENE, HERO_BEIDONG_QIANNENG,
             [&](auto m) { return figures(strikes(&Strike::pierces, m)); }},
            {BEIDONG_SCENE, HERO_BEIDONG_REGEN,
             [&](auto m) {
                 // The chance and the amount are measured apart: first how many rolls heal at all,
                 // then how much the lowest roll heals.
                 return figures(chanceOf([&](const Dice& dice) {
                                    return rollRegeneration(kWhole, m, dice) > 0;
                                }),
                                percentOf(rollRegeneration(kWhole, m, always(0))));
             }},
            {BEIDONG_SCENE, HERO_BEIDONG_STUN,
             [](auto m) {
                 return figures(chanceOf([&](const Dice& dice) { return rollLinkStun(m, dice); }));
             }},
        };
    for (const auto& [kind, magic, measure] : rules) {
        for (int level = 0; level <= kMaxMagicLevel; ++level) {
            // A passive magic that is not learned does nothing: its first level is shown.
            const HeroMagics magics =
                kind == ZHUDONG_SCENE
                    ? active(static_cast<HERO_ZHUDONG>(magic), level)
                    : passive(static_cast<HERO_BEIDONG>(magic), std::max(level, 1));
            // The lists must agree in length too, so a magic without figures has to show none.
            EXPECT_EQ(shown(kind, magic, level), measure(magics))
                << (kind == ZHUDONG_SCENE ? "active " : "passive ") << magic << " at " << level;
        }
    }
}

TEST(CombatRules, ArmourTakesABlowFirst) {
    const auto left = [](int armour, int blood, float damage) {
        const Wound wound = takeBlow(armour, blood, damage);
        return std::pair(wound.armour, wound.blood);
    };
    // The armour takes 10 of the 32 and the remaining 22 go to the blood: 100 - 22 = 78.
    EXPECT_EQ(left(10, 100, 32), std::pair(0, 78));
    // What is left is cut to whole points: 40 - 36.4 = 3.6 leaves 3.
    EXPECT_EQ(left(40, 100, 36.4f), std::pair(3, 100));
    EXPECT_EQ(left(0, 100, 36.4f), std::pair(0, 63));
    // 0.6 of a point is cut to 0, so whoever is left with less than one blood falls.
    EXPECT_EQ(left(0, 37, 36.4f), std::pair(0, 0));
}

TEST(FightSetup, ScalesALevelRowAndTakesADungeonRowAsItStands) {
    const DataRow levelRow("0,0,2,7,11,101,40,3,4,5,0,0,9,0,5*6*-1*7", ",");
    // On hard, the blows double from 7 and 11 to 14 and 22, while blood and armour grow by half:
    // 101 becomes 151.5, cut to 151. The round counts stay as they are. Should the row be refused,
    // the empty setup fails the comparison instead of stopping the test.
    const FightSetup hard = levelFight(levelRow, DIFF_HARD).value_or(FightSetup{});
    EXPECT_EQ(std::tuple(hard.monsterCount, hard.monster.hitMix, hard.monster.HitMax,
                         hard.monster.blood, hard.monster.armour, hard.monster.iRoundLock),
              std::tuple(3, 14, 22, 151, 60, 5));
    // The list of entries to open ends at -1, so the 7 behind it is ignored.
    EXPECT_THAT(hard.opens, testing::ElementsAre(5, 6));

    const FightSetup dungeon =
        dungeonFight(DataRow("9,4,7,11,101,0,3,4,5,0,0", ","), 15).value_or(FightSetup{});
    EXPECT_EQ(std::tuple(dungeon.monsterCount, dungeon.monsterLevel, dungeon.monster.blood),
              std::tuple(5, 15, 101));

    EXPECT_FALSE(dungeonFight(DataRow("1,5,7,11,101,0,3,4,5,0,0", ","), 5));
    // A monster without blood makes no fight, and the caller gets an empty result instead of a
    // setup.
    EXPECT_FALSE(dungeonFight(DataRow("1,1,7,11,0,0,3,4,5,0,0", ","), 5));
}

}  // namespace

/*
 * Turns the campaign's curves, a temper and an extra strength into a monster's figures, and works
 * out the experience between two levels. make scales the curves by both strengths, then lets
 * figures set in the temper replace the results.
 */
#include "tools/bake/tables/Monsters.h"

#include <algorithm>
#include <cmath>

namespace bake {

Strength Strength::of(const Block& block) {
    return {block.number("toughness", 1), block.number("damage", 1)};
}

Monsters::Monsters(const Plan& plan)
    : source_(plan, "monsters.txt"),
      experienceNeed_(TableSource(plan, "hero.txt").block("experience").at("need")) {}

double Monsters::experienceBetween(double from, double to) const {
    double total = 0;
    for (int level = int(from); level < to; ++level) {
        // The part of this level that lies in the range: from 2.5 to 4.25 takes half of level 2's
        // need, all of level 3's and a quarter of level 4's.
        const double share = std::min(to, level + 1.0) - std::max(from, double(level));
        total += share * experienceNeed_.rounded(level);
    }
    return total;
}

const Block& Monsters::temper(const std::string& name, const Location& usedAt) const {
    const Block& block = source_.block(name, usedAt);
    block.allowOnly(
        {"rhythm", "toughness", "damage", "armoured", "coins", "blood", "armour", "blow"});
    return block;
}

Monster Monsters::make(const Block& temper, double level, Strength strength) const {
    const std::vector<double> rhythm = temper.at("rhythm").numbers(3);
    const Strength own = Strength::of(temper);
    const double toughness = curve("toughness").at(level) * own.toughness * strength.toughness;
    // Carved out of the toughness, not added to it: of 200, an armoured share of 0.25 makes 50
    // armour and leaves 150 blood.
    const double armour = toughness * temper.number("armoured", 0);
    // Multiplied by the attack period, so a slower monster strikes harder: damage 10 with a period
    // of 3 and a spread of 0.1 gives blows of 27 to 33.
    const double blow = curve("damage").at(level) * own.damage * strength.damage * rhythm[0];
    const double spread = campaign().at("spread").number();
    const Entry* setBlow = temper.find("blow");
    const std::vector<double> blows =
        setBlow ? setBlow->numbers(2) : std::vector{blow * (1 - spread), blow * (1 + spread)};

    return {.lowestBlow = int(std::lround(blows[0])),
            .highestBlow = int(std::lround(blows[1])),
            .blood = roundForShow(temper.number("blood", toughness - armour)),
            .armour = roundForShow(temper.number("armour", armour)),
            .attackPeriod = int(rhythm[0]),
            .magicPeriod = int(rhythm[1]),
            .cursePeriod = int(rhythm[2])};
}

}  // namespace bake

/// Works out a fight's monster and its rewards from the curves and tempers of monsters.txt.
#pragma once

#include "tools/bake/tables/Curve.h"
#include "tools/bake/tables/TableSource.h"

namespace bake {

struct Monster {
    int lowestBlow = 0;
    int highestBlow = 0;
    int blood = 0;
    int armour = 0;
    int attackPeriod = 0;
    int magicPeriod = 0;
    int cursePeriod = 0;

    /// Its figures in the level and dungeon tables, from the column `first` on.
    template <std::size_t Columns>
    void place(Row<Columns>& row, std::size_t first, int group) const {
        namespace column = columns::monster;
        row.set(first + column::kGroup, group)
            .set(first + column::kLowestBlow, lowestBlow)
            .set(first + column::kHighestBlow, highestBlow)
            .set(first + column::kBlood, blood)
            .set(first + column::kArmour, armour)
            .set(first + column::kAttackPeriod, attackPeriod)
            .set(first + column::kMagicPeriod, magicPeriod)
            .set(first + column::kCursePeriod, cursePeriod);
    }
};

/// What a temper or a dungeon task multiplies the curves by.
struct Strength {
    double toughness = 1;
    double damage = 1;

    static Strength of(const Block& block);
};

class Monsters {
public:
    explicit Monsters(const Plan& plan);

    const Block& temper(const std::string& name, const Location& usedAt) const;
    Monster make(const Block& temper, double level, Strength strength = {}) const;

    /// `fight` counts through the whole campaign, from 1.
    double levelOfFight(int fight) const { return curve("level").at(fight); }
    double coins(double level) const { return curve("coins").at(level); }
    double chestCoins(double level) const { return curve("chest_coins").at(level); }
    int diamonds(double level) const { return curve("diamonds").rounded(level); }
    /// What takes the hero from one level to another; both may lie between whole ones.
    double experienceBetween(double from, double to) const;

private:
    const Block& campaign() const { return source_.block("campaign"); }
    Curve curve(std::string_view name) const { return Curve(campaign().at(name)); }

    TableSource source_;
    Curve experienceNeed_;
};

}  // namespace bake

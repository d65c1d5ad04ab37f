#include "tools/bot/Tactics.h"

#include <algorithm>

#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/battle/rules/BoardMagic.h"
#include "Classes/comm/Magics.h"

namespace bot {
namespace {

constexpr int kSensibleReach = 7;
constexpr int kCasualReach = 5;
constexpr int kUsualLink = 5;
/// The sword tiles that an average round strikes with, since not every round strikes.
constexpr double kSwordsPerRound = 3;
/// Any tile that leaves the board may be replaced by a sword.
constexpr double kSwordsPerClearedTile = 0.25;
constexpr int kMovesUnderTimedMagic = 3;
constexpr double kDecisive = 1e6;
/// How keen the bot is on health, where 1 is a fair trade against damage.
constexpr double kLeastCare = 0.02;
constexpr double kMostCare = 1.3;
constexpr double kCareInPeril = 3;
/// A magic that would win at once must not make mana seem priceless.
constexpr double kMostRoundsSavedByACast = 6;
constexpr double kRageFactor = 1.3;

/// Values moves by the damage that they deal. Health and mana count as the damage that they allow.
class Judge {
public:
    explicit Judge(const Turn& turn) : turn_(turn), hero_(turn.fight.hero) {}

    double link(const Link& cells) const {
        const int tiles = static_cast<int>(cells.size());
        const ELE_NAME kind = turn_.fight.tiles[cells.front()].eleName;
        return removal(kind, tiles, turn_.magics, true) + defusing(cells) + lifting(cells) +
               kSwordsPerClearedTile * tiles * hero_.hit;
    }

    double cast(const Turn::Skill& skill) const {
        HeroMagics with = turn_.magics;
        with.active[skill.magic] = skill.level;
        if (const auto damage =
                directMagicDamage(skill.magic, hero_.hit, hero_.armour.value, with)) {
            const bool costsArmour = skill.magic == HERO_ZHUDONG_POFUCHENZHOU;
            return blow(*damage) - (costsArmour ? healthWorth() * hero_.armour.value : 0);
        }
        switch (activeMagic(skill.magic).cast) {
            case CastKind::Strike: return blow(strike(board::kShortestLink, with).damage);
            case CastKind::Dodge: return shelter(kMovesUnderTimedMagic);
            default:
                if (skill.magic == HERO_ZHUDONG_ZHANSHEN) {
                    return shelter(kMovesUnderTimedMagic + 1) + timed(with);
                }
                return timed(with);
        }
    }

    /// Items are few, and kept for when the next blow could be the last.
    double item(ELE_NAME kind) const {
        const auto tiles = std::ranges::count(turn_.fight.tiles, kind, &TileState::eleName);
        return isInPeril() ? removal(kind, static_cast<int>(tiles), turn_.magics, true) / 2 : 0;
    }

private:
    int health() const { return hero_.blood.value + hero_.armour.value; }
    int toughness() const { return turn_.fight.boss.blood.value + turn_.fight.boss.armour.value; }
    double threat() const {
        return (turn_.fight.boss.hitMin + turn_.fight.boss.hitMax) / 2.0 / turn_.attackPeriod;
    }
    double pace() const { return kSwordsPerRound * hero_.hit * (1 + turn_.critical); }
    double roundsLeft() const {
        const int others = turn_.fight.monstersLeft - 1;
        return (toughness() + others * turn_.fight.boss.blood.maximum) / pace();
    }
    bool isSheltered() const {
        return turn_.magics.active[HERO_ZHUDONG_ZHANSHEN] ||
               turn_.magics.active[HERO_ZHUDONG_CANYING];
    }
    bool isInPeril() const {
        return turn_.fight.countdown.hit == 1 && health() <= turn_.fight.boss.hitMax &&
               !isSheltered();
    }

    /// Of one point: the more, the less of it there is for the blows still to come.
    double healthWorth() const {
        const double need = (threat() * roundsLeft() + turn_.fight.boss.hitMax) / health();
        const double care = std::clamp(need * need, kLeastCare, kMostCare);
        return pace() / threat() * care * (isInPeril() ? kCareInPeril : 1);
    }

    /// Of one point, by the best magic that it helps to pay for.
    double manaWorth() const {
        double best = 0;
        for (const Turn::Skill& skill : turn_.skills) {
            if (hero_.mana.value < 2 * skill.cost && !turn_.magics.active[skill.magic]) {
                const double worth = std::min(cast(skill), kMostRoundsSavedByACast * pace());
                best = std::max(best, (worth - pace()) / skill.cost);
            }
        }
        return best;
    }

    double blow(double damage) const {
        const bool wins = damage >= toughness() && turn_.fight.monstersLeft == 1;
        return wins ? kDecisive : std::min<double>(damage, toughness()) * (1 + turn_.critical / 2);
    }

    /// With the dice against the hero.
    Strike strike(int tiles, const HeroMagics& magics) const {
        return rollStrike({hero_.hit, 0, hero_.blood}, tiles, magics,
                          [](int sides) { return sides - 1; });
    }

    /// `now` is false for a move of a later round, whose circumstances are not known.
    double removal(ELE_NAME kind, int tiles, const HeroMagics& magics, bool now) const {
        const double berserk = berserkDamage(hero_.hit, tiles, magics).value_or(0);
        if (kind == SNAME_ELE_JIAN) {
            const Strike swords = strike(tiles, magics);
            const double rage = magics.active[HERO_ZHUDONG_BAONU] ? kRageFactor : 1;
            const double missing = hero_.blood.maximum - hero_.blood.value;
            const double stolen = swords.stolenBlood * (1 + turn_.critical);
            return (now ? blow(swords.damage + berserk) : swords.damage + berserk) * rage +
                   healthWorth() * std::min(stolen, missing);
        }
        const Gauge stat = kind == SNAME_ELE_DUN   ? hero_.armour
                           : kind == SNAME_ELE_XUE ? hero_.blood
                                                   : hero_.mana;
        const int gain = std::min(boostedGain(stat, tiles, kind == SNAME_ELE_DUN, magics),
                                  stat.maximum - stat.value);
        const double worth = gain * (kind == SNAME_ELE_LAN ? manaWorth() : healthWorth());
        return worth + (gain <= 0 && now ? 0 : berserk);
    }

    double timed(const HeroMagics& with) const {
        double gain = 0;
        for (const ELE_NAME kind : {SNAME_ELE_JIAN, SNAME_ELE_DUN}) {
            gain += removal(kind, kUsualLink, with, false) -
                    removal(kind, kUsualLink, turn_.magics, false);
        }
        return gain / 2 * std::clamp<double>(roundsLeft() - 1, 0, kMovesUnderTimedMagic);
    }

    double shelter(int rounds) const {
        const double blows = threat() * std::min<double>(rounds, roundsLeft());
        return isSheltered() ? 0 : healthWorth() * blows;
    }

    /// A defused tile hits the monster in place of the hero.
    double defusing(const Link& cells) const {
        if (std::ssize(cells) < board::kDefusingLink) {
            return 0;
        }
        int damage = 0;
        for (const int cell : board::neighbours(cells.back())) {
            damage += magicTileDamage(turn_.fight.tiles[cell], turn_.fight.boss.hitMax);
        }
        return damage * (1 + healthWorth());
    }

    /// A cursed tile that is linked in time does no harm.
    double lifting(const Link& cells) const {
        const auto cursed = std::ranges::count_if(
            cells, [this](int cell) { return turn_.fight.tiles[cell].iCurseNum > 0; });
        return static_cast<double>(cursed * turn_.fight.boss.hitMax);
    }

    const Turn& turn_;
    const decltype(FightView::hero)& hero_;
};

Move weighMoves(const Turn& turn, int reach) {
    const Judge judge(turn);
    Move best;
    double bestWorth = -1;
    const auto consider = [&](const Move& move, double worth) {
        if (worth > bestWorth) {
            best = move;
            bestWorth = worth;
        }
    };
    for (Link link : longestLinks(turn.fight, reach)) {
        consider(link, judge.link(link));
        std::ranges::reverse(link);  // It is the last tile that defuses.
        consider(link, judge.link(link));
    }
    for (const Turn::Skill& skill : turn.skills) {
        if (skill.ready) {
            consider(skill.magic, judge.cast(skill));
        }
    }
    for (const auto& [item, kind] : {std::pair{ITEM_DUN, SNAME_ELE_DUN},
                                     {ITEM_XUE, SNAME_ELE_XUE},
                                     {ITEM_JIAN, SNAME_ELE_JIAN}}) {
        if (turn.stock[item] > 0) {
            consider(item, judge.item(kind));
        }
    }
    if (bestWorth < 0 && turn.stock[ITEM_REPLAY] > 0) {
        return ITEM_REPLAY;
    }
    return best;
}

}  // namespace

Move chooseMove(const Turn& turn, Style style, std::mt19937& chance) {
    if (style == Style::Random) {
        if (const auto links = longestLinks(turn.fight, board::kShortestLink); !links.empty()) {
            return links[chance() % links.size()];
        }
    }
    return weighMoves(turn, style == Style::Casual ? kCasualReach : kSensibleReach);
}

}  // namespace bot

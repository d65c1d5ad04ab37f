/*
 * Chooses the kinds of tiles at random, weighted by the state of the hero's gauges. sharesFor
 * picks one weight table and weightedKind draws from it, while dealBoard applies that to the whole
 * board or lets a tutorial layout override some cells. All randomness comes from the Dice that is
 * passed in. offersLink is a separate test for a possible move, and dealBoard does not call it.
 */
#include "Classes/battle/rules/BoardFill.h"

#include <algorithm>

namespace {

/// SNAME_NONE stands for any kind.
struct Share {
    ELE_NAME kind;
    int weight;
};

// The weights add up to 10, so blood tiles come up in 4 of 10 draws.
constexpr Share kLowOnBlood[] = {
    {SNAME_ELE_XUE, 4}, {SNAME_ELE_DUN, 3}, {SNAME_ELE_JIAN, 2}, {SNAME_ELE_LAN, 1}};
constexpr Share kLowOnMana[] = {
    {SNAME_ELE_LAN, 4}, {SNAME_ELE_JIAN, 3}, {SNAME_ELE_DUN, 2}, {SNAME_ELE_XUE, 1}};
constexpr Share kWorn[] = {
    {SNAME_ELE_DUN, 4}, {SNAME_ELE_JIAN, 3}, {SNAME_ELE_XUE, 3}, {SNAME_ELE_LAN, 2}};
constexpr Share kFresh[] = {{SNAME_ELE_JIAN, 4},
                            {SNAME_ELE_DUN, 2},
                            {SNAME_ELE_XUE, 2},
                            {SNAME_ELE_LAN, 2},
                            {SNAME_NONE, 2}};
constexpr Share kEven[] = {{SNAME_NONE, 1}};

bool isPartlySpent(Gauge gauge) {
    return !gauge.isAtMostHalf() && gauge.value < gauge.maximum;
}

// The order decides: low blood wins over low mana, and both win over the count of partly spent
// gauges. With blood at 80 of 100 and the rest full, only one gauge is partly spent and not all
// are full, so kEven applies.
std::span<const Share> sharesFor(const HeroNeeds& hero) {
    if (hero.blood.isAtMostHalf()) {
        return kLowOnBlood;
    }
    if (hero.mana.isAtMostHalf()) {
        return kLowOnMana;
    }
    const std::array gauges = {hero.blood, hero.armour, hero.mana};
    if (std::ranges::count_if(gauges, isPartlySpent) >= 2) {
        return kWorn;
    }
    if (std::ranges::all_of(gauges, &Gauge::isFull)) {
        return kFresh;
    }
    return kEven;
}

bool contains(std::span<const int> cells, int cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

}  // namespace

ELE_NAME uniformKind(const Dice& dice) {
    return eleNames[dice(eleNames.size())];
}

ELE_NAME weightedKind(const HeroNeeds& hero, const Dice& dice) {
    const auto shares = sharesFor(hero);
    int total = 0;
    for (const Share& share : shares) {
        total += share.weight;
    }
    // The dice must give 0 to total - 1; a larger roll would run past the last share. With
    // kLowOnBlood a roll of 5 passes the first share, leaving 1, which is below 3 and so picks
    // SNAME_ELE_DUN.
    int roll = dice(total);
    auto share = shares.begin();
    for (; roll >= share->weight; ++share) {
        roll -= share->weight;
    }
    // SNAME_NONE costs a second roll, in which every kind is possible again.
    return share->kind == SNAME_NONE ? uniformKind(dice) : share->kind;
}

bool offersLink(std::span<const TileState> tiles) {
    // Every link has a tile in its middle, with two neighbours of its kind.
    for (int cell = 0; cell < std::ssize(tiles); ++cell) {
        // Indexes tiles by neighbouring cell, so the span must cover the whole board.
        const auto joins = [&](int other) {
            return tiles[other].eleName == tiles[cell].eleName && tiles[other].canJoinLink();
        };
        // The two neighbours need not touch each other, since the link runs through the middle
        // tile.
        if (joins(cell) && std::ranges::count_if(board::neighbours(cell), joins) >= 2) {
            return true;
        }
    }
    return false;
}

std::array<ELE_NAME, board::kCellCount> dealBoard(const HeroNeeds& hero, const BoardLayout* layout,
                                                  const Dice& dice) {
    std::array<ELE_NAME, board::kCellCount> kinds{};
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        // The chain is tested first, so a cell listed in both chain and border gets the chain's
        // kind.
        if (layout && contains(layout->chain, cell)) {
            kinds[cell] = layout->kind;
        } else if (layout && (layout->border.empty() || contains(layout->border, cell))) {
            const ELE_NAME kind = uniformKind(dice);
            // The kind is swapped and not rolled again, so the substitute comes up twice as often
            // as any other kind here. Cells outside a border that is not empty are dealt by weight
            // and may still get the chain's kind.
            kinds[cell] = kind == layout->kind ? layout->substitute : kind;
        } else {
            kinds[cell] = weightedKind(hero, dice);
        }
    }
    return kinds;
}

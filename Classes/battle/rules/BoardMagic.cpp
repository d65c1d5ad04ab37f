/*
 * Works out the monster's board magic from the tiles and dice passed in, changing no tile. The
 * draws gather the tiles that qualify and roll once among them; the spread and the damage need no
 * dice. Places come back as list indices, so they hold only while the caller keeps the order.
 */
#include "Classes/battle/rules/BoardMagic.h"

#include <algorithm>
#include <array>

#include "Classes/battle/rules/BoardGeometry.h"

namespace {

template <typename Predicate>
std::optional<int> drawAmong(TileList tiles, const Dice& dice, Predicate qualifies) {
    std::vector<int> candidates;
    for (int index = 0; index < std::ssize(tiles); ++index) {
        if (qualifies(tiles[index])) {
            candidates.push_back(index);
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    // The roll is a place among the candidates, turned back into a tile index here. The empty case
    // has already left, so the dice are never asked for 0 sides.
    return candidates[dice(static_cast<int>(candidates.size()))];
}

}  // namespace

MAGIC_TYPE drawBoardMagic(const Dice& dice) {
    constexpr std::array kChoices = {MAGIC_TYPE_XURUO, MAGIC_TYPE_ICE, MAGIC_TYPE_DU,
                                     MAGIC_TYPE_FIRE, MAGIC_TYPE_NONE};
    return kChoices[dice(kChoices.size())];
}

std::optional<int> drawMagicTarget(TileList tiles, const Dice& dice) {
    return drawAmong(tiles, dice, [](const TileState& tile) { return !tile.hasMark(); });
}

std::optional<int> drawCurseTarget(TileList tiles, const Dice& dice) {
    return drawAmong(tiles, dice, [](const TileState& tile) {
        return !tile.hasMark() && tile.eleName != SNAME_ELE_LAN;
    });
}

std::vector<int> spreadVictims(TileList tiles, std::span<const int> sources) {
    std::vector<int> victims;
    int met = 0;
    for (const int source : sources) {
        for (int index = 0; index < std::ssize(tiles); ++index) {
            if (!board::withinReach(tiles[source].centre(), tiles[index].centre())) {
                continue;
            }
            // Counts before the tile is judged, so an unfit tile still uses up its turn: with
            // tiles 2, 3 and 4 in reach of the first source, 2 and 4 are picked, and a lock on 2
            // leaves only 4.
            const bool picked = met++ % 2 == 0;
            if (picked && tiles[index].isPlainAtRest() && !std::ranges::count(victims, index)) {
                victims.push_back(index);
            }
        }
    }
    return victims;
}

int magicTileDamage(const TileState& tile, int HitMax) {
    switch (tile.iMagicType) {
        case MAGIC_TYPE_ICE: return tile.bIceSpread ? 0 : HitMax;
        // Cut off, not rounded: a top blow of 7 gives 10 here and 1 for poison.
        case MAGIC_TYPE_FIRE: return static_cast<int>(HitMax * 1.5);
        case MAGIC_TYPE_DU: return HitMax / 4;
        case MAGIC_TYPE_XURUO: return tile.bToHero ? 0 : HitMax;  // the hero is weakened instead
        case MAGIC_TYPE_NONE: break;
    }
    return 0;
}

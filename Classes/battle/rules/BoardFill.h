/// Which kinds a fresh board is dealt: more of what the hero lacks, or a tutorial's set layout.
#pragma once

#include <array>
#include <span>

#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/battle/rules/Dice.h"
#include "Classes/battle/rules/Gauge.h"
#include "Classes/battle/rules/TileState.h"

struct HeroNeeds {
    Gauge blood;
    Gauge armour;
    Gauge mana;
};

/// A chain of one kind for a tutorial to teach with, and no more of that kind around it.
struct BoardLayout {
    ELE_NAME kind;
    std::span<const int> chain;
    ELE_NAME substitute;          ///< what the kind is replaced by around the chain
    std::span<const int> border;  ///< empty for every other cell
};

ELE_NAME uniformKind(const Dice& dice);
ELE_NAME weightedKind(const HeroNeeds& hero, const Dice& dice);

/// Whether a link can be made of these tiles, which are in cell order.
bool offersLink(std::span<const TileState> tiles);

/// The kinds in cell order. `layout` may be null.
std::array<ELE_NAME, board::kCellCount> dealBoard(const HeroNeeds& hero, const BoardLayout* layout,
                                                  const Dice& dice);

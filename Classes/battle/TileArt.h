/// The pictures, particles and sounds of each kind of tile.
#pragma once

#include <vector>

#include "Classes/battle/rules/TileState.h"

/// A field that a kind has no use for is null.
struct TileArt {
    const char* frame;
    const char* linkedFrames;  ///< the format of its animation under the finger
    const char* flight;        ///< particles that carry it to a fighter, or a magic to the board
    const char* arrival;       ///< particles on the fighter that it reaches
    const char* arrivalGlow;
    const char* aura;   ///< particles on a magic tile
    const char* sound;  ///< as a link of the kind is removed, or a magic tile is made
};

/// Not for SNAME_NONE.
const TileArt& tileArt(ELE_NAME kind);

/// Every particle file that a fight may show: the tiles', and those of links and tutorials.
std::vector<const char*> battleParticles();

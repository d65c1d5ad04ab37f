/// A run of frames, and the function of time that draws them.
#pragma once

#include <vector>

#include "tools/bake/effects/Strokes.h"

namespace bake::effects {

struct Clip {
    /// The frames' name, with `{}` for the number.
    const char* name;
    int first;
    int last;
    /// The point of the drawing at which the game places the sprite.
    Point anchor;
    /// Each frame is drawn at the middle of its share of the time from 0 to 1.
    void (*draw)(Brush&, double t);
};

/// The clips of one sheet, by the sheet's property list.
struct ClipSheet {
    const char* sheet;
    std::vector<Clip> clips;
};

/// Effects on the hero are drawn with the origin between his feet. This is the anchor of a sprite
/// that the game puts so far right of and above his node.
constexpr Point byHero(double right, double up) {
    return {6 + right, -36 - up};
}

/// Effects on the monster are drawn with the origin at its node, which is at its chest.
constexpr Point byMonster(double right, double up) {
    return {right, -up};
}

/// From the ground to above the top of the screen, also where the screen is a tall one.
inline constexpr double kStageHeight = 250;
inline constexpr Point kOrigin{0, 0};
inline constexpr Point kHeroChest{0, -66};

/// The hero's sword, and what it does to a monster.
std::vector<Clip> strikeClips();
/// The monsters' blades, claws and spells.
std::vector<Clip> blowClips();
/// The magics that stay about the hero for some rounds. Each magic has a sheet of its own, which
/// holds every frame that its cast may show, so that a fight loads only those of its slots.
std::vector<ClipSheet> auraSheets();
/// The magics that do their work at once, a sheet for each as above.
std::vector<ClipSheet> spellSheets();
/// The screen after a won fight.
std::vector<Clip> rewardClips();

}  // namespace bake::effects

/// What the end of a fight shows, decoded once the fight is about to end rather than while it is
/// played: the victory, and the sheets and pictures of the result screen that follows.
#pragma once

namespace fightEnd {

/// The sheet of the victory's emblem and rays.
inline constexpr const char* kVictorySheet = "win_anim.plist";

/// Called when the last monster falls (`won`) or the hero does, in a fight of this area or
/// dungeon: has what follows decoded on the loader's workers meanwhile.
void prepare(bool won, int level);
/// Loads the victory's sheet, as the victory begins.
void loadVictory();
/// Lets go of what the fight alone loaded for its end.
void release();

}  // namespace fightEnd

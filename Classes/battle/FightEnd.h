/// What the end of a fight shows, loaded once the fight is about to end rather than while it is
/// played: the victory, and the sheets of the result screen that follows.
#pragma once

namespace fightEnd {

/// The sheet of the victory's emblem and rays.
inline constexpr const char* kVictorySheet = "win_anim.plist";

/// Called when the last monster falls (`won`) or the hero does.
void prepare(bool won);
/// Lets go of what `prepare` loaded for the fight alone.
void release();

}  // namespace fightEnd

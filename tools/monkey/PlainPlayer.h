/// A player with no tricks, who does what guides ask, answers dialogs, and otherwise presses
/// whatever leads toward a goal. Where this player gets stuck, the game has a dead end.
#pragma once

#include <functional>

#include "tools/monkey/Device.h"

namespace monkey {

enum class Goal {
    Title,   ///< retreats and goes back
    Onward,  ///< seeks the fights that have not been won yet, and tries to win them
};

/// Makes one move. It runs frames only to watch a guide's hand.
void plainMove(Device& device, Goal goal);

/// Plays one of the board's long links, most often of swords. False when it is no time for one.
bool playLink(Device& device);

/// Makes moves until the condition holds, and tells whether it came to that.
bool playUntil(Device& device, Goal goal, int mostMoves, const std::function<bool()>& condition);

/// Goes to the title screen, and from there into a fight that has not been won yet, all without a
/// relaunch. Throws std::runtime_error at a dead end.
void findWayOn(Device& device);

}  // namespace monkey

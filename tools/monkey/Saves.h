/// Saves of players who are part of the way through the game.
#pragma once

#include <vector>

#include "tools/monkey/Device.h"

namespace monkey {

enum class Save {
    Fresh,
    Early,  ///< somewhere in the second area, among its guides
    Late,   ///< at the gate of one of the last areas, with every magic and money to spend
};

/// Brings an empty save to that point, and relaunches the game on it.
void prepare(Device& device, Save save);

/// The twenty areas in the order in which they open.
std::vector<int> areaTags();

}  // namespace monkey

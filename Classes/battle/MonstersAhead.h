/// The skeletons of the monsters that a screen's fights show, read ahead while the player chooses.
/// They take a fight's building longest to read, and the few frames between a switch and the
/// building leave the loader too little time for them beside the rest of the fight's files.
#pragma once

#include <vector>

namespace engine {
class Node;
}

class MonstersAhead {
public:
    MonstersAhead() = default;
    MonstersAhead(const MonstersAhead&) = delete;
    MonstersAhead& operator=(const MonstersAhead&) = delete;

    /// Forgets what an earlier call asked for, and has the skeletons of the groups, each named once
    /// or more, read on the actions of `runner`, which must not outlive this: a member at a time,
    /// from `after` seconds on. Each read holds some fourteen times its file for a moment, and all
    /// at once they raised the game's peak by some megabytes.
    void read(engine::Node& runner, const std::vector<int>& groups, float after);
    /// Forgets the skeletons that no fight has taken, and asks for no more.
    void forget();

private:
    std::vector<int> groups_;
    /// Those of an earlier call ask for nothing.
    int reads_ = 0;
};

/// The monster's three countdowns, and the counters under the pause button that show them.
#pragma once

#include <array>

#include "Classes/battle/rules/FightSetup.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
class StripLabel;
}  // namespace engine

/// A countdown is due at exactly 0. One whose period is 0 or less sinks below that and never is.
class Countdowns {
public:
    /// From the centre of a counter's digits to the centre of its icon.
    static constexpr engine::Vec2 kIconFromLabel{-10, 10};

    /// `left` is the left edge of the pause button.
    Countdowns(engine::Node& battle, float left, const MonsterStats& monster);

    void reload();
    void passRound();
    /// Whether the curse, or the board magic, is due. One that is due starts again.
    bool takeCurse() { return take(ROUND_CURSE, monster_.iRoundLock); }
    bool takeMagic() { return take(ROUND_MAGIC, monster_.iRountMagic); }
    /// Brings the counters up to date. None shows a value below 0.
    void show();

    int ROUND_HIT = 0;
    int ROUND_MAGIC = 0;
    int ROUND_CURSE = 0;

private:
    bool take(int& countdown, int period);

    MonsterStats monster_;
    std::array<engine::StripLabel*, 3> labels_{};
};

/// Actions: changes of a node over time, composed as values and started with `Node::run`.
///
///     node->run(sequence(delay(0.5F), together(moveBy(1, {0, 40}), fadeOut(1)), removeSelf()));
///
/// An action first advances in the frame after it was started, and ends on its exact target.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class ActionStep;
struct Frame;

/// Move-only: to run the same thing twice, write a function that returns it.
class Action {
public:
    explicit Action(std::unique_ptr<ActionStep> step);
    Action(Action&&) noexcept;
    Action& operator=(Action&&) noexcept;
    ~Action();

    ActionStep& step() const { return *step_; }

private:
    std::unique_ptr<ActionStep> step_;
};

/// Maps the elapsed fraction of an action's time to the fraction of its change.
using Easing = float (*)(float);
float linear(float time);
float bounceOut(float time);

Action moveTo(float seconds, Vec2 target);
/// Relative moves on one node add up.
Action moveBy(float seconds, Vec2 offset, Easing easing = linear);
/// Moves in `jumps` arcs of the given height.
Action jumpTo(float seconds, Vec2 target, float height, int jumps);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Vec2 scale);
Action scaleBy(float seconds, float factor);
/// Clockwise, in degrees. `rotateTo` takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// From the node's present opacity.
Action fadeTo(float seconds, int opacity);
/// From clear to opaque, and from opaque to clear, whatever the node's opacity was.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// For a `ProgressBar`: from its present percentage.
Action progressTo(float seconds, float percent);
/// For a `Sprite`: shows each frame in turn, and stays on the last.
Action animate(std::vector<Frame> frames, float secondsPerFrame);

Action delay(float seconds);
Action call(std::function<void()> function);
Action removeSelf();

/// One after the other.
Action sequence(std::vector<Action> actions);
/// All at once, until the longest has ended.
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);

template <std::same_as<Action>... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<Action>... Actions>
Action sequence(Actions... actions) {
    return sequence(listOf(std::move(actions)...));
}

template <std::same_as<Action>... Actions>
Action together(Actions... actions) {
    return together(listOf(std::move(actions)...));
}

}  // namespace engine

/// The actions that change one property of a node over a span of time.

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionStep.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// `Begin` reads the node's starting state and returns the function that applies a fraction of
/// the change to it. That function's last call has the fraction 1 exactly.
template <class Begin>
class Tween final : public ActionStep {
public:
    Tween(float seconds, Begin begin) : seconds_(seconds), begin_(std::move(begin)) {}

    void start(Node& node) override {
        elapsed_ = 0;
        // The starting state is read at each start, so a repeated tween goes on from where the
        // node is by then. `emplace` is used because a lambda with captures can't be assigned.
        apply_.emplace(begin_(node));
    }

    Leftover advance(const Context& /*context*/, float seconds) override {
        elapsed_ += seconds;
        // A tween of 0 s fails this test at once and goes straight to its end, so the division
        // below never has a zero divisor.
        if (elapsed_ + kTimeTolerance < seconds_) {
            (*apply_)(static_cast<float>(elapsed_ / seconds_));
            return std::nullopt;
        }
        (*apply_)(1.0F);
        // Ending within the tolerance can leave a slightly negative rest: 0.99995 s of 1 s gives
        // 0. Ending at 1.01 s passes on 0.01 s.
        return std::clamp(static_cast<float>(elapsed_ - seconds_), 0.0F, seconds);
    }

private:
    float seconds_;
    double elapsed_ = 0;
    Begin begin_;
    std::optional<std::invoke_result_t<Begin, Node&>> apply_;
};

template <class Begin>
Action tween(float seconds, Begin begin) {
    return Action(std::make_unique<Tween<Begin>>(seconds, std::move(begin)));
}

template <class T>
T blend(T from, T to, float fraction) {
    // At 1 the target itself is returned, as `from + (to - from)` may be rounded to something
    // beside it.
    return fraction == 1 ? to : from + (to - from) * fraction;
}

Vec2 jumpLift(float height, int jumps, float fraction) {
    // The phase runs from 0 to 1 within each jump, and the parabola peaks at `height` halfway.
    // With 2 jumps, a fraction of 0.25 gives phase 0.5 and the full height. At fraction 1 the
    // phase is 0, so the node lands; with 0 jumps there is no lift at all.
    const float phase = std::fmod(fraction * static_cast<float>(jumps), 1.0F);
    return {0, height * 4 * phase * (1 - phase)};
}

/// Moves a node along `offsetAt`, on top of whatever else moves it meanwhile.
template <class Path>
Action relativeMove(float seconds, Path offsetAt) {
    return tween(seconds, [offsetAt](Node& node) {
        return [&node, offsetAt, base = node.position(),
                last = node.position()](float fraction) mutable {
            // Whatever moved the node since the last call is taken into the base. If this left it
            // at (10, 0) and it is now at (10, 5), the base gains (0, 5), which is how several
            // relative moves add up.
            base += node.position() - last;
            last = base + offsetAt(fraction);
            node.setPosition(last);
        };
    });
}

auto scaling(Node& node, Vec2 to) {
    return [&node, from = node.scale(), to](float fraction) {
        node.setScale(blend(from, to, fraction));
    };
}

auto fading(Node& node, float from, float to) {
    return [&node, from, to](float fraction) {
        // The cast drops the fraction: halfway from 0 to 5 gives 2. The last call still sets the
        // exact target.
        node.setOpacity(static_cast<int>(blend(from, to, fraction)));
    };
}

auto turning(Node& node, float from, float to) {
    return [&node, from, to](float fraction) { node.setRotation(blend(from, to, fraction)); };
}

}  // namespace

float linear(float time) {
    return time;
}

float bounceOut(float time) {
    // A ball that falls for one unit of time, and rebounds each time for half as long as before.
    constexpr float kTotalTime = 1 + 1 + 0.5F + 0.25F;
    // Time is stretched to 2.75 units: the fall takes 1, the rebounds 1, 0.5 and 0.25. For `time`
    // 0.5 this is 1.375, which is 0.375 into the first rebound, so the result is 1 - 0.375 *
    // 0.625, about 0.766.
    float since = time * kTotalTime;
    if (since < 1) {
        return since * since;
    }
    since -= 1;
    for (const float flight : {1.0F, 0.5F, 0.25F}) {
        if (since < flight) {
            return 1 - since * (flight - since);
        }
        since -= flight;
    }
    // Reached at `time` 1, where all flights are used up, so the change ends complete.
    return 1;
}

Action moveTo(float seconds, Vec2 target) {
    // Without jumps the lift stays 0, which leaves a straight move. Like `jumpTo`, it sets
    // positions outright and overrides other moves of the node.
    return jumpTo(seconds, target, 0, 0);
}

Action moveBy(float seconds, Vec2 offset, Easing easing) {
    return relativeMove(seconds, [=](float fraction) { return offset * easing(fraction); });
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float fraction) {
            node.setPosition(blend(from, target, fraction) + jumpLift(height, jumps, fraction));
        };
    });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return relativeMove(seconds, [=](float fraction) {
        return offset * fraction + jumpLift(height, jumps, fraction);
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

Action scaleTo(float seconds, Vec2 scale) {
    return tween(seconds, [scale](Node& node) { return scaling(node, scale); });
}

Action scaleBy(float seconds, float factor) {
    // The target is worked out at each start, so repeats multiply: a factor of 2 takes scale 1 to
    // 2, then to 4.
    return tween(seconds, [factor](Node& node) { return scaling(node, node.scale() * factor); });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the turn
        // runs from -10, which looks the same as 350, up to exactly 10.
        const float turn = std::remainder(degrees - node.rotation(), 360.0F);
        return turning(node, degrees - turn, degrees);
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        // Both ends are fixed at the start, so unlike relative moves, two turns running at once on
        // a node don't add up.
        return turning(node, node.rotation(), node.rotation() + degrees);
    });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [opacity](Node& node) { return fading(node, node.opacity(), opacity); });
}

Action fadeIn(float seconds) {
    return tween(seconds, [](Node& node) { return fading(node, 0, kOpaque); });
}

Action fadeOut(float seconds) {
    return tween(seconds, [](Node& node) { return fading(node, kOpaque, 0); });
}

Action progressTo(float seconds, float percent) {
    return tween(seconds, [percent](Node& node) {
        // On a node of another kind this is null, and the action passes its time without effect.
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        return [bar, from = bar ? bar->percent() : 0, percent](float fraction) {
            if (bar) {
                bar->setPercent(blend(from, percent, fraction));
            }
        };
    });
}

Action animate(std::vector<Frame> frames, float secondsPerFrame) {
    const float seconds = secondsPerFrame * static_cast<float>(frames.size());
    return tween(seconds, [frames = std::move(frames)](Node& node) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // `shown` begins at a value that no index has, so the first call always sets a frame. The
        // reference to `frames` holds because the list lives in the tween's own `begin_`.
        return [sprite, &frames, shown = frames.size()](float fraction) mutable {
            const auto due = static_cast<std::size_t>(fraction * static_cast<float>(frames.size()));
            // Fraction 1 would point past the end: with 4 frames, `due` is 4 and becomes 3. For an
            // empty list the subtraction wraps round, and the check below keeps the index from
            // being used.
            const std::size_t index = std::min(due, frames.size() - 1);
            if (sprite && !frames.empty() && index != std::exchange(shown, index)) {
                sprite->setFrame(frames[index]);
            }
        };
    });
}

Action delay(float seconds) {
    // Changes nothing; the tween's own clock does the waiting and passes on the unused time.
    return tween(seconds, [](Node&) { return [](float) {}; });
}

}  // namespace engine

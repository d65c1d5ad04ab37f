/// Turns real time into whole game frames, so that the game runs at one speed on any display.
#pragma once

#include <chrono>
#include <optional>

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a stall the game catches up by this many frames at most; the rest of it is let go.
    static constexpr int kMaxFramesAtOnce = 4;

    explicit FramePacer(float frameSeconds);

    /// How many frames to run before drawing at `now`.
    int framesDue(Clock::time_point now);

    /// When the next frame is due.
    Clock::time_point nextFrame() const { return next_.value_or(Clock::time_point{}); }

    /// Forgets the time that has passed, as after a pause.
    void restart() { next_.reset(); }

private:
    Clock::duration interval_;
    std::optional<Clock::time_point> next_;
};

#include "hosts/common/FramePacer.h"

#include <algorithm>

FramePacer::FramePacer(float frameSeconds)
    : interval_(std::chrono::round<Clock::duration>(std::chrono::duration<float>(frameSeconds))) {}

int FramePacer::framesDue(Clock::time_point now) {
    const Clock::time_point due = next_.value_or(now);
    const Clock::duration late = now - due;

    // A frame may run up to half an interval early. Without that slack, a display at nearly the
    // game's rate would jitter across the deadline and get two frames and none in turn.
    if (late < -interval_ / 2) {
        return 0;
    }
    const Clock::rep frames = 1 + std::max<Clock::rep>(late / interval_, 0);
    if (frames > kMaxFramesAtOnce) {
        next_ = now + interval_;
        return kMaxFramesAtOnce;
    }
    next_ = due + frames * interval_;
    return static_cast<int>(frames);
}

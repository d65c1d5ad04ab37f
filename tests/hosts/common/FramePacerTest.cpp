/*
 * Feeds the pacer made-up times and checks how many game frames it asks for. Whatever the
 * display's rate, about sixty a second must come out, one for each refresh at 60 Hz even when
 * refreshes are uneven. Long gaps must not be made up in full.
 */
#include "hosts/common/FramePacer.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

constexpr float kFrameSeconds = 1.0F / 60;

/// How often a display of that rate is told to run 0, 1, 2... frames in ten seconds. Its refreshes
/// come two milliseconds late every other time.
std::map<int, int> framesPerRefresh(int hertz) {
    FramePacer pacer(kFrameSeconds);
    std::map<int, int> counts;
    for (int refresh = 0; refresh < 10 * hertz; ++refresh) {
        const auto jitter = refresh % 2 == 0 ? 2ms : 0ms;
        // Multiplies before dividing, so rounding does not add up over the refreshes, as it would
        // at 59 Hz.
        ++counts[pacer.framesDue(
            Clock::time_point(Clock::duration(1s) * refresh / hertz + jitter))];
    }
    return counts;
}

TEST(FramePacerTest, RunsSixtyFramesASecondOnAnyDisplay) {
    for (const int hertz : {24, 50, 59, 60, 75, 144, 1000}) {
        int frames = 0;
        for (const auto& [atOnce, times] : framesPerRefresh(hertz)) {
            frames += atOnce * times;
        }
        EXPECT_NEAR(frames, 600, 2) << hertz << " Hz";
    }
}

TEST(FramePacerTest, GivesAJitteryDisplayAtItsOwnRateOneFrameEachTime) {
    EXPECT_EQ(framesPerRefresh(60), (std::map<int, int>{{1, 600}}));
}

TEST(FramePacerTest, DoesNotRaceAfterAStallOrAPause) {
    FramePacer pacer(kFrameSeconds);
    pacer.framesDue(Clock::time_point(0s));
    // Five seconds would owe 300 frames; the pacer gives its maximum and forgets the rest, so the
    // next due time brings a single frame.
    EXPECT_EQ(pacer.framesDue(Clock::time_point(5s)), FramePacer::kMaxFramesAtOnce);
    EXPECT_EQ(pacer.framesDue(pacer.nextFrame()), 1);
    EXPECT_GT(pacer.nextFrame(), Clock::time_point(5s));

    pacer.restart();
    EXPECT_EQ(pacer.framesDue(Clock::time_point(1h)), 1);
}

}  // namespace

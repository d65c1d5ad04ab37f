/// bench: prints what the game costs beside a floor that is measured in the same run.

#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "tools/bench/Floor.h"
#include "tools/bench/Measure.h"
#include "tools/bench/Workload.h"

namespace {

constexpr int kLaunches = 7;
/// A play's slowest frames are the first to show a busy moment of the machine. So the game is
/// played more than once, each play beside a floor of its own, and a figure of the plays is the
/// one whose ratio to its own floor is the median.
constexpr int kPlays = 3;
constexpr int kExitMissed = 2;

struct PlayRun {
    FloorFigures floor;
    PlayFigures play;
};

/// A time beside the floor that it is compared with, and the least and most ratios of the runs.
struct Paired {
    double ms;
    double floorMs;
    double leastRatio;
    double mostRatio;
};

Paired medianToFloor(const std::vector<PlayRun>& runs, double PlayFigures::*figure) {
    std::vector<std::pair<double, double>> pairs;
    pairs.reserve(runs.size());
    for (const PlayRun& run : runs) {
        pairs.emplace_back(run.play.*figure, run.floor.frameMs);
    }
    const auto ratio = [](const std::pair<double, double>& pair) {
        return pair.first / pair.second;
    };
    std::ranges::sort(pairs, {}, ratio);
    const auto& [ms, floorMs] = pairs[pairs.size() / 2];
    return {ms, floorMs, ratio(pairs.front()), ratio(pairs.back())};
}

/// Prints one figure, and counts it when it misses its goal.
class Table {
public:
    void row(const char* figure, const std::string& measured, const std::string& relative,
             const std::string& range, const std::string& goal, bool met) {
        fmt::print("{:42}{:>11}{:>11}{:>13}{:>9}  {}\n", figure, measured, relative, range, goal,
                   met ? "ok" : "MISSED");
        missed_ += met ? 0 : 1;
    }
    void time(const char* figure, double ms, double floorMs, double goal) {
        row(figure, fmt::format("{:.3f} ms", ms), fmt::format("{:.2f} x", ms / floorMs), "",
            fmt::format("{} x", goal), ms / floorMs <= goal);
    }
    void time(const char* figure, const Paired& paired, double goal) {
        row(figure, fmt::format("{:.3f} ms", paired.ms),
            fmt::format("{:.2f} x", paired.ms / paired.floorMs),
            fmt::format("{:.2f}-{:.2f}", paired.leastRatio, paired.mostRatio),
            fmt::format("{} x", goal), paired.ms / paired.floorMs <= goal);
    }
    int missed() const { return missed_; }

private:
    int missed_ = 0;
};

/// Returns how many figures missed their goal.
int runBenchmark() {
    // The two kinds take turns, so that a busy moment of the machine weighs on both.
    std::vector<double> floorStarts;
    std::vector<double> launches;
    for (int i = 0; i < kLaunches; ++i) {
        floorStarts.push_back(inFreshProcess(measureFloorStart));
        launches.push_back(inFreshProcess(measureLaunch));
    }
    const double floorStart = percentile(floorStarts, 0.5);
    std::vector<PlayRun> runs;
    for (int i = 0; i < kPlays; ++i) {
        const FloorFigures floor = inFreshProcess(measureFloor);
        runs.push_back({floor, inFreshProcess(measurePlay)});
    }
    std::vector<double> floorFrames;
    double drawCalls = 0;
    double peakMegabytes = 0;
    double extraMegabytes = 0;
    double floorMegabytes = 0;
    for (const PlayRun& run : runs) {
        floorFrames.push_back(run.floor.frameMs);
        drawCalls = std::max(drawCalls, run.play.restingDrawCalls);
        // Memory is no matter of timing: the most that a play took counts.
        if (run.play.peakMegabytes - run.floor.peakMegabytes > extraMegabytes) {
            extraMegabytes = run.play.peakMegabytes - run.floor.peakMegabytes;
            peakMegabytes = run.play.peakMegabytes;
            floorMegabytes = run.floor.peakMegabytes;
        }
    }

    fmt::print(
        "floor: {:.3f} ms a frame ({:.3f} to {:.3f} beside the {} plays), {:.0f} ms to "
        "start, {:.0f} MB\n\n",
        percentile(floorFrames, 0.5), percentile(floorFrames, 0), percentile(floorFrames, 1),
        kPlays, floorStart, floorMegabytes);
    fmt::print("{:42}{:>11}{:>11}{:>13}{:>9}\n", "figure", "measured", "to floor", "the plays",
               "at most");
    Table table;
    table.time("battle frame, drawn: median", medianToFloor(runs, &PlayFigures::battleMedianMs),
               2.5);
    table.time("battle frame, drawn: 99th percentile",
               medianToFloor(runs, &PlayFigures::battleSlowMs), 4);
    table.time("battle frame, logic alone: mean", medianToFloor(runs, &PlayFigures::battleLogicMs),
               0.1);
    table.row("draw calls in a battle at rest: most", fmt::format("{}", drawCalls), "", "", "27",
              drawCalls <= 27);
    table.time("launch to the drawn title", percentile(launches, 0.5), floorStart, 1.5);
    table.time("longest frame while a fight loads", medianToFloor(runs, &PlayFigures::fightLoadMs),
               15);
    table.time("longest frame at any other screen switch",
               medianToFloor(runs, &PlayFigures::screenSwitchMs), 10);
    table.row("peak memory", fmt::format("{:.0f} MB", peakMegabytes),
              fmt::format("{:+.0f} MB", extraMegabytes), "", "+35 MB", extraMegabytes <= 35);
    std::fflush(stdout);

    const RecreationFigures recreation = inFreshProcess(measureRecreation);
    table.time("a new GL context in a battle, to its frame", recreation.rebuildMs, floorStart, 4);
    table.row("memory held, growth over 50 new contexts",
              fmt::format("{:.1f} %", recreation.heldGrowthPercent), "", "", "1 %",
              recreation.heldGrowthPercent <= 1);
    table.row("resident memory, growth over the same",
              fmt::format("{:.1f} %", recreation.residentGrowthPercent), "", "", "", true);
    std::fflush(stdout);

    const double growth = inFreshProcess(measureMemoryGrowth);
    table.row("memory growth, fights 21-38 to 183-200", fmt::format("{:.1f} %", growth), "", "",
              "2 %", growth <= 2);
    return table.missed();
}

}  // namespace

int main() {
    engine::setLogEnabled(false);
    try {
        // A missed goal fails the run, so that a script that keeps the figures notices it.
        return runBenchmark() > 0 ? kExitMissed : 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}

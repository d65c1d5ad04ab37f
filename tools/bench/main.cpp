/// bench: prints what the game costs beside a floor that is measured in the same run.

#include <fmt/core.h>

#include <exception>

#include "engine/core/Log.h"
#include "tools/bench/Floor.h"
#include "tools/bench/Measure.h"
#include "tools/bench/Workload.h"

namespace {

constexpr int kLaunches = 7;
constexpr int kExitMissed = 2;

/// Prints one figure, and counts it when it misses its goal.
class Table {
public:
    void row(const char* figure, const std::string& measured, const std::string& relative,
             const std::string& goal, bool met) {
        fmt::print("{:42}{:>11}{:>11}{:>11}  {}\n", figure, measured, relative, goal,
                   met ? "ok" : "MISSED");
        missed_ += met ? 0 : 1;
    }
    void time(const char* figure, double ms, double floorMs, double goal) {
        row(figure, fmt::format("{:.3f} ms", ms), fmt::format("{:.2f} x", ms / floorMs),
            fmt::format("{} x", goal), ms / floorMs <= goal);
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
    const FloorFigures floor = inFreshProcess(measureFloor);
    const PlayFigures play = inFreshProcess(measurePlay);

    fmt::print("floor: {:.3f} ms a frame, {:.0f} ms to start, {:.0f} MB\n\n", floor.frameMs,
               floorStart, floor.peakMegabytes);
    fmt::print("{:42}{:>11}{:>11}{:>11}\n", "figure", "measured", "to floor", "at most");
    Table table;
    table.time("battle frame, drawn: median", play.battleMedianMs, floor.frameMs, 2.5);
    table.time("battle frame, drawn: 99th percentile", play.battleSlowMs, floor.frameMs, 4);
    table.time("battle frame, logic alone: mean", play.battleLogicMs, floor.frameMs, 0.1);
    table.row("draw calls in a battle at rest: most", fmt::format("{}", play.restingDrawCalls), "",
              "27", play.restingDrawCalls <= 27);
    table.time("launch to the drawn title", percentile(launches, 0.5), floorStart, 1.5);
    table.time("longest frame while a fight loads", play.fightLoadMs, floor.frameMs, 15);
    table.time("longest frame at any other screen switch", play.screenSwitchMs, floor.frameMs, 10);
    const double extra = play.peakMegabytes - floor.peakMegabytes;
    table.row("peak memory", fmt::format("{:.0f} MB", play.peakMegabytes),
              fmt::format("{:+.0f} MB", extra), "+35 MB", extra <= 35);
    std::fflush(stdout);

    const RecreationFigures recreation = inFreshProcess(measureRecreation);
    table.time("a new GL context in a battle, to its frame", recreation.rebuildMs, floorStart, 4);
    table.row("memory held, growth over 50 new contexts",
              fmt::format("{:.1f} %", recreation.heldGrowthPercent), "", "1 %",
              recreation.heldGrowthPercent <= 1);
    table.row("resident memory, growth over the same",
              fmt::format("{:.1f} %", recreation.residentGrowthPercent), "", "", true);
    std::fflush(stdout);

    const double growth = inFreshProcess(measureMemoryGrowth);
    table.row("memory growth, fights 21-38 to 183-200", fmt::format("{:.1f} %", growth), "", "2 %",
              growth <= 2);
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

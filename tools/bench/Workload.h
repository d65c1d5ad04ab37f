/// What the benchmark has the real game do. Each function wants a process of its own.
#pragma once

struct PlayFigures {
    double battleMedianMs;
    double battleSlowMs;  ///< The 99th percentile.
    double battleLogicMs;
    double restingDrawCalls;
    double fightLoadMs;
    double screenSwitchMs;
    double peakMegabytes;
};

struct RecreationFigures {
    double rebuildMs;      ///< The median, from a new GL context to its first frame drawn.
    double growthPercent;  ///< Of resident memory, over 50 re-creations after 20.
};

/// From nothing, on an empty save, to the finished first frame of the title.
double measureLaunch();
/// Visits every screen and plays whole fights with magics, drawing every frame.
PlayFigures measurePlay();
/// The growth of resident memory from the 20th fight to the 200th, in percent.
double measureMemoryGrowth();
/// Replaces the GL context seventy times in a fight with every effect loaded.
RecreationFigures measureRecreation();

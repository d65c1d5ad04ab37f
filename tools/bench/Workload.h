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

/// The growths are over the last 50 re-creations.
struct RecreationFigures {
    double rebuildMs;  ///< The median, from a new GL context to its first frame drawn.
    double heldGrowthPercent;
    /// The GL driver frees each context's textures, and makes them again from the same allocator.
    /// What it frees, the allocator keeps in part, scattered: it grows by some megabytes even for
    /// a bare context, and more slowly with the game's pictures.
    double residentGrowthPercent;
};

/// From nothing, on an empty save, to the finished first frame of the title.
double measureLaunch();
/// Visits every screen and plays whole fights with magics, drawing every frame.
PlayFigures measurePlay();
/// The growth of resident memory from the 20th fight to the 200th, in percent.
double measureMemoryGrowth();
/// Replaces the GL context 51 times in a fight with its magics' effects loaded.
RecreationFigures measureRecreation();

/// The least that any game on this machine would cost: a bare GL context that clears the screen
/// and draws one blended full-screen picture. It uses nothing of the engine.
#pragma once

struct FloorFigures {
    double frameMs;  ///< The median.
    double peakMegabytes;
};

/// From nothing to the first finished frame.
double measureFloorStart();
FloorFigures measureFloor();

/// Arithmetic on an effect's time, which runs from 0 to 1.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace bake::effects {

/// How far `t` has come from `start` to `end`: 0 before, 1 after.
inline double progress(double t, double start, double end) {
    return std::clamp((t - start) / (end - start), 0.0, 1.0);
}

/// Calls `draw` with the progress, but only between the two times.
void during(double t, double start, double end, const auto& draw) {
    if (t > start && t < end) {
        draw(progress(t, start, end));
    }
}

/// Fast at first, as whatever is thrown out by a blow.
inline double easeOut(double t) {
    return 1 - (1 - t) * (1 - t);
}

/// From 0 up to 1 and back.
inline double arch(double t) {
    return std::sin(t * std::numbers::pi);
}

/// One whole swing between -1 and 1, so that it loops.
inline double wave(double t) {
    return arch(2 * t);
}

inline double wrap(double t) {
    return t - std::floor(t);
}

/// A number from 0 to 1 that looks random, and is the same for a seed in every frame and bake.
inline double scatter(int seed) {
    auto bits = static_cast<std::uint32_t>(seed + 1) * 2654435761U;
    bits = (bits ^ (bits >> 15U)) * 2246822519U;
    return ((bits ^ (bits >> 13U)) & 0xFFFFU) / 65535.0;
}

}  // namespace bake::effects

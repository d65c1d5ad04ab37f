/// The hero's level and experience.
#pragma once

#include <optional>

/// The stored hero level, kept within 1 and the highest level.
int heroLevel();

/// The experience needed to rise from `level` to the next. A missing row, or a need of 0 or less,
/// gives a fault and nothing.
std::optional<int> experienceNeeded(int level);

/// What one grant did.
struct ExperienceStep {
    float fraction = 0;  ///< how full it left the bar of the level that it began in
    bool levelledUp = false;
};

/// Adds experience and raises the hero by at most one level. What is left over is stored as the
/// experience of the new level, where a further grant (of 0, say) may raise the hero again.
/// At the highest level nothing is gained.
ExperienceStep grantExperience(int gain);

/// How full the bar of the hero's level is, 0 to 1.
float experienceFraction();

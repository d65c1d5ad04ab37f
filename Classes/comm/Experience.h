/// The hero's level and experience.
#pragma once

#include <optional>

/// The stored hero level, kept within 1 and the highest level; the hero in a fight reads it here
/// (`iHeroLevel`).
int heroLevel();

/// The experience needed to rise from `level` to the next, from the level's row (`arrLevelHero`)
/// of the experience table (`dicHeroExp`). A missing row, or a need of 0 or less, gives a fault
/// and nothing.
std::optional<int> experienceNeeded(int level);

/// What one grant did.
struct ExperienceStep {
    /// How full it left the bar of the level that it began in (`fPercentageNew`); the bar
    /// started at `experienceFraction` (`fPercentageOld`).
    float fraction = 0;
    bool levelledUp = false;
};

/// Adds experience and raises the hero by at most one level. What is left over (`iExper`) is stored
/// as the experience of the new level, where a further grant (of 0, say) may raise the hero again.
/// At the highest level nothing is gained.
ExperienceStep grantExperience(int gain);

/// How full the bar of the hero's level is, 0 to 1.
float experienceFraction();

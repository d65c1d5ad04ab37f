/// The hero's level in its frame, and the bar of experience beside it.
#pragma once

#include "Classes/comm/Widgets.h"

/// Its parts are placed in its parent's space; leave the node itself at the origin.
class ExperienceBar : public engine::Node {
public:
    /// Shows the stored level and experience. `top` is the height of the level frame's upper edge.
    explicit ExperienceBar(float top);

    /// Makes the head of the bar sparkle.
    void addSparkle();

    void showLevel(int level);
    void showFraction(float fraction);
    void fillTo(float fraction, float seconds);

private:
    engine::Vec2 headAt(float fraction) const;

    engine::StripLabel* lbHeroLevel;
    engine::Sprite* spProTimerBg;
    engine::ProgressBar* spProTimer;
    /// The head and, once added, the sparkle: both ride on the end of the filled part.
    std::vector<engine::Node*> riders_;
};

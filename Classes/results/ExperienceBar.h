/// The hero's level in its frame, and the bar of experience beside it.
#pragma once

#include "Classes/comm/Widgets.h"

/// Its parts are placed in its parent's space; leave the node itself at the origin.
class ExperienceBar : public engine::Node {
public:
    /// Shows the stored level and experience. `top` is the height of the level frame's upper edge.
    ExperienceBar(float top, bool sparkling);

    void showLevel(int level);
    /// Empties the bar for the next level.
    void proSet() { showFraction(0); }
    void fillTo(float fraction, float seconds);

private:
    void showFraction(float fraction);
    /// The head and any sparkle, which ride on the end of the filled part.
    std::vector<engine::Node*> riders() const;
    engine::Vec2 headAt(float fraction) const;

    engine::StripLabel* lbHeroLevel;
    engine::Sprite* spProTimerBg;
    engine::ProgressBar* spProTimer;
    engine::Sprite* spProHead;
    engine::Node* spProLizi = nullptr;  ///< the sparkle (lizi: particles)
};

/// Effects drawn frame by frame.
#pragma once

#include "engine/scene/Sprite.h"

/// The clear frame that an effect's sprite shows until its animation starts.
inline constexpr const char* kEffectPlaceholder = "anim_first.png";

/// Consecutively numbered frames, as in `{"spark_%d.png", 0, 5, 0.1f}`.
struct FrameEffect {
    const char* format = "";
    int first = 0;
    int last = 0;
    float secondsPerFrame = 0;

    constexpr float seconds() const {
        return static_cast<float>(last - first + 1) * secondsPerFrame;
    }

    std::vector<engine::Frame> frames() const;
    /// Shows the frames once, on whichever sprite runs it.
    engine::Action animation() const;

    /// Adds a sprite that shows the frames once and removes itself.
    engine::Sprite* play(engine::Node& parent, engine::Vec2 position, int z = 0,
                         int tag = engine::Node::kNoTag) const;
    /// The same, starting `wait` seconds from now.
    engine::Sprite* playAfter(float wait, engine::Node& parent, engine::Vec2 position, int z) const;
    /// Adds a sprite that shows the frames until it is removed.
    engine::Sprite* loop(engine::Node& parent, engine::Vec2 position, int z = 0,
                         int tag = engine::Node::kNoTag) const;
};

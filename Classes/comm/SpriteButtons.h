/// Buttons drawn as plain sprites, for layers that take their own touches.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

/// A button looks pressed from a touch that begins on it until the finger leaves it, and acts
/// when the finger is lifted while it is pressed. A hidden button is never hit. Points are the
/// window's.
class SpriteButtons {
public:
    /// The sprite's present frame is its normal look. Earlier buttons are hit first.
    void add(engine::Sprite& sprite, std::string pressedFrame, std::function<void()> action);

    /// Returns whether a button was hit.
    bool touchBegan(engine::Vec2 point);
    void touchMoved(engine::Vec2 point);
    void touchEnded(engine::Vec2 point);
    /// Lets go of the pressed button without acting.
    void cancel();

private:
    struct Button {
        engine::Ref<engine::Sprite> sprite;
        engine::Frame normal;      ///< as `upNormalFrame` is the upgrade button's
        std::string pressedFrame;  ///< as `upPressedFrame` is
        std::function<void()> action;

        bool isHit(engine::Vec2 point) const;
    };

    std::vector<Button> buttons_;
    std::optional<std::size_t> pressed_;  ///< a dialog's `iPressed`
};

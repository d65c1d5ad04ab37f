/// A button that its owner drives from its own touch handler; it glows red while pressed.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Sprite.h"

/// Not a node: its sprite and its marker are children of `parent`, which must outlive it.
class BtnSprite : public engine::Object {
public:
    /// A button whose tag is `selectedTag` always shows its pressed frame.
    BtnSprite(engine::Node& parent, int z, std::string normalFrame, std::string pressedFrame,
              float x, float y, int tag, std::optional<int> selectedTag = {});

    /// Whether the point lies on the button, edges included.
    bool bInside(float x, float y) const;
    void setPressed();
    /// Also puts the sprite back at the button's position.
    void setNormal();
    /// Gives it two other pictures, and shows the fitting one at once.
    void setFrames(std::string normalFrame, std::string pressedFrame);

    engine::Sprite& sprite() const { return *sprite_; }
    engine::Vec2 position() const { return position_; }

    /// The current touch holds this button.
    bool bPressed = false;
    /// For the owner alone, to mark a locked button.
    bool bOpen = true;

private:
    engine::Node& parent_;
    std::string normalFrame_;
    std::string pressedFrame_;
    engine::Vec2 position_;
    engine::Ref<engine::Sprite> sprite_;
    engine::Ref<engine::Sprite> marker_;
};

/// The red glow behind a pressed button.
inline constexpr const char* kPressedMarkerFrame = "img_hong.png";

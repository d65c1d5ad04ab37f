/*
 * Swaps one sprite between two frames as the owner reports presses and releases, and keeps a glow
 * one z step below the sprite for as long as it is pressed.
 */
#include "Classes/comm/BtnSprite.h"

#include "Classes/comm/Widgets.h"

using namespace engine;

BtnSprite::BtnSprite(Node& parent, int z, std::string normalFrame, std::string pressedFrame,
                     float x, float y, int tag, std::optional<int> selectedTag)
    : parent_(parent),
      normalFrame_(std::move(normalFrame)),
      pressedFrame_(std::move(pressedFrame)),
      position_(x, y) {
    // Replacing the normal frame itself lets setNormal keep showing the pressed picture, until
    // setFrames supplies new ones.
    if (selectedTag == tag) {
        normalFrame_ = pressedFrame_;
    }
    sprite_ = addSprite(parent, normalFrame_, position_, z, tag);
}

// Measures from the stored position, so moving the sprite does not move the touch area.
bool BtnSprite::bInside(float x, float y) const {
    return Rect::around(position_, sprite_->size()).contains({x, y});
}

void BtnSprite::setFrames(std::string normalFrame, std::string pressedFrame) {
    normalFrame_ = std::move(normalFrame);
    pressedFrame_ = std::move(pressedFrame);
    sprite_->setFrame(bPressed ? pressedFrame_ : normalFrame_);
}

void BtnSprite::setPressed() {
    bPressed = true;
    sprite_->setFrame(pressedFrame_);
    if (!marker_) {
        marker_ = addSprite(parent_, kPressedMarkerFrame, position_, sprite_->z() - 1);
    }
}

void BtnSprite::setNormal() {
    if (marker_) {
        marker_->remove();
        marker_ = nullptr;
    }
    bPressed = false;
    sprite_->setFrame(normalFrame_);
    sprite_->setPosition(position_);
}

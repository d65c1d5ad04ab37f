/*
 * Follows one touch at a time by the index of the button that it pressed. Whatever lets go of a
 * button passes through cancel, which restores the normal frame and clears the index together.
 */
#include "Classes/comm/SpriteButtons.h"

#include "Classes/comm/Widgets.h"

using namespace engine;

bool SpriteButtons::Button::isHit(Vec2 point) const {
    return sprite->parent() && sprite->isShown() &&
           isInside(*sprite, sprite->parent()->toLocal(point));
}

void SpriteButtons::add(Sprite& sprite, std::string pressedFrame, std::function<void()> action) {
    // The normal frame is captured here once; a frame given to the sprite later is lost at the
    // next release.
    buttons_.push_back({&sprite, sprite.frame(), std::move(pressedFrame), std::move(action)});
}

bool SpriteButtons::touchBegan(Vec2 point) {
    cancel();
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        if (const Button& button = buttons_[index]; button.isHit(point)) {
            button.sprite->setFrame(button.pressedFrame);
            pressed_ = index;
            return true;
        }
    }
    return false;
}

void SpriteButtons::touchMoved(Vec2 point) {
    if (pressed_ && !buttons_[*pressed_].isHit(point)) {
        cancel();
    }
}

void SpriteButtons::touchEnded(Vec2 point) {
    touchMoved(point);
    if (pressed_) {
        const auto action = buttons_[*pressed_].action;  // It may add buttons of its own.
        // Letting go first leaves no button pressed if the action comes back into this object.
        cancel();
        action();
    }
}

void SpriteButtons::cancel() {
    if (pressed_) {
        const Button& button = buttons_[*pressed_];
        button.sprite->setFrame(button.normal);
        pressed_.reset();
    }
}
